#include "resources/pagetemplates.h"

DlgTemplate LedPPid1SvDlgTemplate() {
    DlgTemplate t;
    t.id = 368;
    t.caption = "曲线设定";
    return t;
}
