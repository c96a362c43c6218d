#include "resources/pagetemplates.h"

DlgTemplate LedPidCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 169;
    t.caption = "一级菜单";
    return t;
}
