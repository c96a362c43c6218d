#include "resources/pagetemplates.h"

DlgTemplate LcdsPidKbDlgTemplate() {
    DlgTemplate t;
    t.id = 397;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
