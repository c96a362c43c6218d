#include "resources/pagetemplates.h"

DlgTemplate LedRjyCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 196;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
