#include "resources/pagetemplates.h"

DlgTemplate LLV16MeterDlgTemplate() {
    DlgTemplate t;
    t.id = 349;
    t.caption = "装置参数";
    return t;
}
