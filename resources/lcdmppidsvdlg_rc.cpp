#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 383;
    t.caption = "设定参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
