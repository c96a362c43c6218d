#include "resources/pagetemplates.h"

DlgTemplate LcdLLCompDlgTemplate() {
    DlgTemplate t;
    t.id = 255;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
