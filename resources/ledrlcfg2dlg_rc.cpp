/*
 * Returns a 320 by 200 second-level menu, id 192, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedRLCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 192;
    t.caption = "二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
