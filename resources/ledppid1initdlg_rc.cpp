/*
 * Returns a 320 by 200 initialisation dialog, id 369, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedPPid1InitDlgTemplate() {
    DlgTemplate t;
    t.id = 369;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
