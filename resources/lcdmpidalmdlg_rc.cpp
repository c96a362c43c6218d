#include "resources/pagetemplates.h"

DlgTemplate LcdMPidAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 307;
    t.caption = "报警参数";
    return t;
}
