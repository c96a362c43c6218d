#include "resources/pagetemplates.h"

DlgTemplate MfMeterDlgTemplate() {
    DlgTemplate t;
    t.id = 289;
    t.caption = "装置参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
