#include "resources/pagetemplates.h"

DlgTemplate LcdRjyAoDlgTemplate() {
    DlgTemplate t;
    t.id = 269;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
