#include "resources/pagetemplates.h"

DlgTemplate VH30CtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 422;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
