#include "resources/pagetemplates.h"

DlgTemplate LLV16MeterDlgTemplate() {
    DlgTemplate t;
    t.id = 349;
    t.caption = "装置参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
