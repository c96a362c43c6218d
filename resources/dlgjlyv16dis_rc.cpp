/*
 * Builds template 304 as a bare 320 by 200 page without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16DisTemplate() {
    DlgTemplate t;
    t.id = 304;
    t.caption = "显示组态1";
    t.cx = 320;
    t.cy = 200;
    return t;
}
