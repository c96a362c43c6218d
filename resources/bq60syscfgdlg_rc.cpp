#include "resources/pagetemplates.h"

DlgTemplate BQ60SysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 415;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
