#include "resources/pagetemplates.h"

DlgTemplate JlyV32DisDlgTemplate() {
    DlgTemplate t;
    t.id = 385;
    t.caption = "显示组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
