#include "resources/pagetemplates.h"

DlgTemplate LcdGasKbDlgTemplate() {
    DlgTemplate t;
    t.id = 280;
    t.caption = "校对参数";
    return t;
}
