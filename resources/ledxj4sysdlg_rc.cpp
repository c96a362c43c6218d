#include "resources/pagetemplates.h"

DlgTemplate LedXJ4SysDlgTemplate() {
    DlgTemplate t;
    t.id = 335;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
