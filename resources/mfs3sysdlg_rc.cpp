#include "resources/pagetemplates.h"

DlgTemplate MFs3SysDlgTemplate() {
    DlgTemplate t;
    t.id = 393;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
