#include "resources/pagetemplates.h"

DlgTemplate MfcSysDlgTemplate() {
    DlgTemplate t;
    t.id = 420;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
