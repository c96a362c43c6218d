#include "resources/pagetemplates.h"

DlgTemplate LcdLLAiDlgTemplate() {
    DlgTemplate t;
    t.id = 248;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
