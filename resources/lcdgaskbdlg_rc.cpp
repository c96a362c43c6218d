#include "resources/pagetemplates.h"

DlgTemplate LcdGasKbDlgTemplate() {
    DlgTemplate t;
    t.id = 280;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
