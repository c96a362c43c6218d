#include "resources/pagetemplates.h"

DlgTemplate LedXjAoDlgTemplate() {
    DlgTemplate t;
    t.id = 207;
    t.caption = "输出通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
