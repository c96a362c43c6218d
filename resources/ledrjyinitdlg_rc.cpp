/*
 * Returns a 320 by 200 initialisation dialog, id 200, without adding controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate LedRjyInitDlgTemplate() {
    DlgTemplate t;
    t.id = 200;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
