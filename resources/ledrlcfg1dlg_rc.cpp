#include "resources/pagetemplates.h"

DlgTemplate LedRLCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 190;
    t.caption = "一级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
