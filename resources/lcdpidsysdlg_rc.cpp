#include "resources/pagetemplates.h"

DlgTemplate LcdPidSysDlgTemplate() {
    DlgTemplate t;
    t.id = 236;
    t.caption = "系统参数";
    return t;
}
