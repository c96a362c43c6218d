#include "resources/pagetemplates.h"

DlgTemplate LcdPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 238;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
