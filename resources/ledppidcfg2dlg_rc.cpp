/*
 * Returns a second-level menu, id 177, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedPPidCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 177;
    t.caption = "二级菜单";
    return t;
}
