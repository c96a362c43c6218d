#include "resources/pagetemplates.h"

DlgTemplate LcdRLSysDlgTemplate() {
    DlgTemplate t;
    t.id = 261;
    t.caption = "系统参数";
    return t;
}
