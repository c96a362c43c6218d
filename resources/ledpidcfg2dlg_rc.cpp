#include "resources/pagetemplates.h"

DlgTemplate LedPidCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 171;
    t.caption = "二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
