#include "resources/pagetemplates.h"

DlgTemplate LedPidCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 171;
    t.caption = "二级菜单";
    return t;
}
