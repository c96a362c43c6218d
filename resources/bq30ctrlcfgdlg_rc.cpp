#include "resources/pagetemplates.h"

DlgTemplate BQ30CtrlCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 403;
    t.caption = "控制参数";
    return t;
}
