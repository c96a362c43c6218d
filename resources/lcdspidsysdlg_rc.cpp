#include "resources/pagetemplates.h"

DlgTemplate LcdsPidSysDlgTemplate() {
    DlgTemplate t;
    t.id = 399;
    t.caption = "系统参数";
    return t;
}
