#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16RecTemplate() {
    DlgTemplate t;
    t.id = 345;
    t.caption = "记录组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
