#include "resources/pagetemplates.h"

DlgTemplate LLV16FluidDlgTemplate() {
    DlgTemplate t;
    t.id = 351;
    t.caption = "流体介质";
    t.cx = 320;
    t.cy = 200;
    return t;
}
