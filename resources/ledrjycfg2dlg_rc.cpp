#include "resources/pagetemplates.h"

DlgTemplate LedRjyCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 198;
    t.caption = "二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
