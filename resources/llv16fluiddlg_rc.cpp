#include "resources/pagetemplates.h"

DlgTemplate LLV16FluidDlgTemplate() {
    DlgTemplate t;
    t.id = 351;
    t.caption = "流体介质";
    return t;
}
