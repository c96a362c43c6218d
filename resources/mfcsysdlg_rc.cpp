#include "resources/pagetemplates.h"

DlgTemplate MfcSysDlgTemplate() {
    DlgTemplate t;
    t.id = 420;
    t.caption = "系统参数";
    return t;
}
