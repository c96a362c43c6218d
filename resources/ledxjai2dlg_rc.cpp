#include "resources/pagetemplates.h"

DlgTemplate LedXjAi2DlgTemplate() {
    DlgTemplate t;
    t.id = 205;
    t.caption = "9-16输入通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
