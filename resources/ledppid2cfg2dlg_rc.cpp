#include "resources/pagetemplates.h"

DlgTemplate LedPPid2Cfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 378;
    t.caption = "二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
