#include "resources/pagetemplates.h"

DlgTemplate LcdManAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 242;
    t.caption = "报警参数";
    return t;
}
