#include "resources/pagetemplates.h"

DlgTemplate LedPPid2Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 377;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
