#include "resources/pagetemplates.h"

DlgTemplate LcdJlySysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 225;
    t.caption = "系统参数";
    return t;
}
