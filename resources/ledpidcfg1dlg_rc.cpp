/*
 * Returns a 320 by 200 first-level menu, id 169, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedPidCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 169;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
