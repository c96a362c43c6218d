#include "resources/pagetemplates.h"

DlgTemplate LedsPidCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 400;
    t.caption = "一、二级菜单";
    t.cx = 320;
    t.cy = 200;
    return t;
}
