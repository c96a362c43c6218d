#include "resources/pagetemplates.h"

DlgTemplate PidV16SVsCfgTemplate() {
    DlgTemplate t;
    t.id = 362;
    t.caption = "设定曲线";
    return t;
}
