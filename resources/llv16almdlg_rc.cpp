#include "resources/pagetemplates.h"

DlgTemplate LLV16AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 354;
    t.caption = "流量报警";
    t.cx = 320;
    t.cy = 200;
    return t;
}
