#include "resources/pagetemplates.h"

DlgTemplate LcdJly3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 363;
    t.caption = "通道参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
