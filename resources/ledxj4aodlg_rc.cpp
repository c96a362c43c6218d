#include "resources/pagetemplates.h"

DlgTemplate LedXJ4AoDlgTemplate() {
    DlgTemplate t;
    t.id = 341;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
