#include "resources/pagetemplates.h"

DlgTemplate JlyV32NetCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 373;
    t.caption = "网络组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
