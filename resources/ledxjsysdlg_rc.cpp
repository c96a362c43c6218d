#include "resources/pagetemplates.h"

DlgTemplate LedXjSysDlgTemplate() {
    DlgTemplate t;
    t.id = 211;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
