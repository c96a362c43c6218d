#include "resources/pagetemplates.h"

DlgTemplate MfFluidDlgTemplate() {
    DlgTemplate t;
    t.id = 291;
    t.caption = "介质参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
