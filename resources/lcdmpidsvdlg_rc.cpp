#include "resources/pagetemplates.h"

DlgTemplate LcdMPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 313;
    t.caption = "设定参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
