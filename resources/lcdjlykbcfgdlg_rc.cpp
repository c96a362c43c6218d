#include "resources/pagetemplates.h"

DlgTemplate LcdJlyKbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 223;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
