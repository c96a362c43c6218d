#include "resources/pagetemplates.h"

DlgTemplate JlyV32ComCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 372;
    t.caption = "串口组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
