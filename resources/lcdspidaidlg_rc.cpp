#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAiDlgTemplate() {
    DlgTemplate t;
    t.id = 394;
    t.caption = "通道参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
