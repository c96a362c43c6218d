#include "resources/pagetemplates.h"

DlgTemplate LedPPid1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 366;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
