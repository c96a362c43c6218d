#include "resources/pagetemplates.h"

DlgTemplate BQ30SysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 409;
    t.caption = "系统组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
