#include "resources/pagetemplates.h"

DlgTemplate LedPPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 179;
    t.caption = "曲线设定";
    t.cx = 320;
    t.cy = 200;
    return t;
}
