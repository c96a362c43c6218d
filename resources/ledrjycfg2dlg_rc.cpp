#include "resources/pagetemplates.h"

DlgTemplate LedRjyCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 198;
    t.caption = "二级菜单";
    return t;
}
