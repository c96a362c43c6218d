/*
 * Builds template 408 as a bare 320 by 200 page without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate BQ30SvCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 408;
    t.caption = "设定参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
