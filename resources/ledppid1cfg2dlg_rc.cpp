/*
 * Returns a 320 by 200 second-level menu, id 367, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedPPid1Cfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 367;
    t.caption = "二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
