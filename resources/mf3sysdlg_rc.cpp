#include "resources/pagetemplates.h"

DlgTemplate MF3SysDlgTemplate() {
    DlgTemplate t;
    t.id = 331;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
