#include "resources/pagetemplates.h"

DlgTemplate LcdMPidAoDlgTemplate() {
    DlgTemplate t;
    t.id = 309;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
