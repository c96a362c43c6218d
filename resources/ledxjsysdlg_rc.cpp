#include "resources/pagetemplates.h"

DlgTemplate LedXjSysDlgTemplate() {
    DlgTemplate t;
    t.id = 211;
    t.caption = "系统参数";
    return t;
}
