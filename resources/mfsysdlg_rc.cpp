#include "resources/pagetemplates.h"

DlgTemplate MfSysDlgTemplate() {
    DlgTemplate t;
    t.id = 287;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
