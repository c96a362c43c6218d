#include "resources/pagetemplates.h"

DlgTemplate DlgFluidGasXTemplate() {
    DlgTemplate t;
    t.id = 318;
    t.caption = "天然气组分";
    t.cx = 320;
    t.cy = 200;
    return t;
}
