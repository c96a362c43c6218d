#include "resources/pagetemplates.h"

DlgTemplate LedPPidCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 175;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
