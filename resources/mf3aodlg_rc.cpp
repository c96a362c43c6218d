#include "resources/pagetemplates.h"

DlgTemplate MF3AoDlgTemplate() {
    DlgTemplate t;
    t.id = 327;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
