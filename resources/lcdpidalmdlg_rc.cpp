/*
 * Returns template 231 with its caption and a fixed size of 320 by 200, adding no controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LcdPidAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 231;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
