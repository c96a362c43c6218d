#include "resources/pagetemplates.h"

DlgTemplate LcdManAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 242;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
