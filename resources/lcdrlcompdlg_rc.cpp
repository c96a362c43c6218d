#include "resources/pagetemplates.h"

DlgTemplate LcdRLCompDlgTemplate() {
    DlgTemplate t;
    t.id = 263;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
