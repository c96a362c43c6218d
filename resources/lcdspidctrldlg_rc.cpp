#include "resources/pagetemplates.h"

DlgTemplate LcdsPidCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 398;
    t.caption = "控制参数";
    return t;
}
