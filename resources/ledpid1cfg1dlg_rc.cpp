#include "resources/pagetemplates.h"

DlgTemplate LedPid1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 375;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
