#include "resources/pagetemplates.h"

DlgTemplate LLV16AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 354;
    t.caption = "流量报警";
    return t;
}
