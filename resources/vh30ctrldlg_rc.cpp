#include "resources/pagetemplates.h"

DlgTemplate VH30CtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 422;
    t.caption = "控制参数";
    return t;
}
