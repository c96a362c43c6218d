#include "resources/pagetemplates.h"

DlgTemplate LedsPidCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 400;
    t.caption = "一、二级菜单";
    return t;
}
