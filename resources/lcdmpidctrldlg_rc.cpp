#include "resources/pagetemplates.h"

DlgTemplate LcdMPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 311;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
