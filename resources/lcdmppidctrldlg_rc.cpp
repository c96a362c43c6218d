#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 382;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
