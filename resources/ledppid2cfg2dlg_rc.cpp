#include "resources/pagetemplates.h"

DlgTemplate LedPPid2Cfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 378;
    t.caption = "二级菜单";
    return t;
}
