#include "resources/pagetemplates.h"

DlgTemplate LcdRLSysDlgTemplate() {
    DlgTemplate t;
    t.id = 261;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
