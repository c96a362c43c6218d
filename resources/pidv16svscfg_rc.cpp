#include "resources/pagetemplates.h"

DlgTemplate PidV16SVsCfgTemplate() {
    DlgTemplate t;
    t.id = 362;
    t.caption = "设定曲线";
    t.cx = 320;
    t.cy = 200;
    return t;
}
