#include "resources/pagetemplates.h"

DlgTemplate EtherPIDCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 380;
    t.caption = "控制参数";
    return t;
}
