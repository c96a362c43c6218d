#include "resources/pagetemplates.h"

DlgTemplate LcdPidAiDlgTemplate() {
    DlgTemplate t;
    t.id = 229;
    t.caption = "通道参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
