#include "resources/pagetemplates.h"

DlgTemplate LcdJlyAiCfgTemplate() {
    DlgTemplate t;
    t.id = 217;
    t.caption = "通道参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
