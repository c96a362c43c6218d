#include "resources/pagetemplates.h"

DlgTemplate PidV16CtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 358;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
