#include "resources/pagetemplates.h"

DlgTemplate LcdGasAiDlgTemplate() {
    DlgTemplate t;
    t.id = 274;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
