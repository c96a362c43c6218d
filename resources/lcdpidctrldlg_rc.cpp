#include "resources/pagetemplates.h"

DlgTemplate LcdPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 238;
    t.caption = "控制参数";
    return t;
}
