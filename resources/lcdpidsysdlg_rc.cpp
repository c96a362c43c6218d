#include "resources/pagetemplates.h"

DlgTemplate LcdPidSysDlgTemplate() {
    DlgTemplate t;
    t.id = 236;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
