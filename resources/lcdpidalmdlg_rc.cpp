#include "resources/pagetemplates.h"

DlgTemplate LcdPidAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 231;
    t.caption = "报警参数";
    return t;
}
