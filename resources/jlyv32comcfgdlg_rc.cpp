#include "resources/pagetemplates.h"

DlgTemplate JlyV32ComCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 372;
    t.caption = "串口组态";
    return t;
}
