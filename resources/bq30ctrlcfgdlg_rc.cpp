/*
 * Builds template 403 as a bare 320 by 200 page without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate BQ30CtrlCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 403;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
