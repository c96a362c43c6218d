#include "resources/pagetemplates.h"

DlgTemplate LcdJlySysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 225;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
