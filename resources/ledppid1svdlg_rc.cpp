#include "resources/pagetemplates.h"

DlgTemplate LedPPid1SvDlgTemplate() {
    DlgTemplate t;
    t.id = 368;
    t.caption = "曲线设定";
    t.cx = 320;
    t.cy = 200;
    return t;
}
