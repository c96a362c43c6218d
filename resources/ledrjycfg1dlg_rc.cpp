#include "resources/pagetemplates.h"

DlgTemplate LedRjyCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 196;
    t.caption = "一级菜单";
    return t;
}
