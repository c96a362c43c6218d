#include "resources/pagetemplates.h"

DlgTemplate JlyV32NetCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 373;
    t.caption = "网络组态";
    return t;
}
