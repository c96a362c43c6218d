#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 382;
    t.caption = "控制参数";
    return t;
}
