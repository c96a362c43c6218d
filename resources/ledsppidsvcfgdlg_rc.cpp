#include "resources/pagetemplates.h"

DlgTemplate LedSPPidSVCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 402;
    t.caption = "曲线设定";
    return t;
}
