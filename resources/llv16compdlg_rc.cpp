#include "resources/pagetemplates.h"

DlgTemplate LLV16CompDlgTemplate() {
    DlgTemplate t;
    t.id = 347;
    t.caption = "流量组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
