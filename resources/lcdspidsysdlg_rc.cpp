#include "resources/pagetemplates.h"

DlgTemplate LcdsPidSysDlgTemplate() {
    DlgTemplate t;
    t.id = 399;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
