/*
 * Returns template 271 with its caption and a fixed size of 320 by 200, adding no controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LcdRjyCompDlgTemplate() {
    DlgTemplate t;
    t.id = 271;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
