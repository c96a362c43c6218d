#include "resources/pagetemplates.h"

DlgTemplate LcdsPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 398;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
