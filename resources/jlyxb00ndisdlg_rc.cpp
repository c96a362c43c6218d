/*
 * Returns template 427 with its caption and a fixed size of 320 by 200, adding no controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NDisDlgTemplate() {
    DlgTemplate t;
    t.id = 427;
    t.caption = "显示组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
