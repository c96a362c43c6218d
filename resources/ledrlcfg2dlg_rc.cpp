#include "resources/pagetemplates.h"

DlgTemplate LedRLCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 192;
    t.caption = "二级菜单";
    return t;
}
