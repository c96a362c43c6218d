#include "resources/pagetemplates.h"

DlgTemplate LcdLLSysDlgTemplate() {
    DlgTemplate t;
    t.id = 257;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
