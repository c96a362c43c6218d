/*
 * Returns template 233 with its caption and a fixed size of 320 by 200, adding no controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LcdPidAoDlgTemplate() {
    DlgTemplate t;
    t.id = 233;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
