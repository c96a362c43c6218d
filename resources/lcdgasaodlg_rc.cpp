#include "resources/pagetemplates.h"

DlgTemplate LcdGasAoDlgTemplate() {
    DlgTemplate t;
    t.id = 278;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
