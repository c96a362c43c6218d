#include "resources/pagetemplates.h"

DlgTemplate LedSPPidSVCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 402;
    t.caption = "曲线设定";
    t.cx = 320;
    t.cy = 200;
    return t;
}
