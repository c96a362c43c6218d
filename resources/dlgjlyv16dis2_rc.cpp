/*
 * Builds template 306 as a bare 320 by 200 page without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16Dis2Template() {
    DlgTemplate t;
    t.id = 306;
    t.caption = "显示组态2";
    t.cx = 320;
    t.cy = 200;
    return t;
}
