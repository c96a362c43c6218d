#include "resources/pagetemplates.h"

DlgTemplate LcdLLSysDlgTemplate() {
    DlgTemplate t;
    t.id = 257;
    t.caption = "系统参数";
    return t;
}
