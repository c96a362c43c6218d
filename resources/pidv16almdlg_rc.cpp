#include "resources/pagetemplates.h"

DlgTemplate PidV16AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 360;
    t.caption = "控制报警";
    t.cx = 320;
    t.cy = 200;
    return t;
}
