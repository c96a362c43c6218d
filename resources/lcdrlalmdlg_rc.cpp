#include "resources/pagetemplates.h"

DlgTemplate LcdRLAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 259;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
