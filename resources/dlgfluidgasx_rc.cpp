#include "resources/pagetemplates.h"

DlgTemplate DlgFluidGasXTemplate() {
    DlgTemplate t;
    t.id = 318;
    t.caption = "天然气组分";
    return t;
}
