#include "resources/pagetemplates.h"

DlgTemplate MfSysDlgTemplate() {
    DlgTemplate t;
    t.id = 287;
    t.caption = "系统参数";
    return t;
}
