/*
 * Returns template 432 with its caption and a fixed size of 320 by 200, adding no controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NComDlgTemplate() {
    DlgTemplate t;
    t.id = 432;
    t.caption = "串口组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
