#include "resources/pagetemplates.h"

DlgTemplate BQ30SysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 409;
    t.caption = "系统组态";
    return t;
}
