#include "resources/pagetemplates.h"

DlgTemplate LcdPidKbDlgTemplate() {
    DlgTemplate t;
    t.id = 235;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
