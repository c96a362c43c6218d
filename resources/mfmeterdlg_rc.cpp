#include "resources/pagetemplates.h"

DlgTemplate MfMeterDlgTemplate() {
    DlgTemplate t;
    t.id = 289;
    t.caption = "装置参数";
    return t;
}
