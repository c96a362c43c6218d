#include "resources/pagetemplates.h"

DlgTemplate LedPPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 179;
    t.caption = "曲线设定";
    return t;
}
