#include "resources/pagetemplates.h"

DlgTemplate LcdLLKbDlgTemplate() {
    DlgTemplate t;
    t.id = 254;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
