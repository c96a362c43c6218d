#include "resources/pagetemplates.h"

DlgTemplate LedPid1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 375;
    t.caption = "一级菜单";
    return t;
}
