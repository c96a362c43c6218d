#include "resources/pagetemplates.h"

DlgTemplate LedPPid1InitDlgTemplate() {
    DlgTemplate t;
    t.id = 369;
    t.caption = "初始化";
    return t;
}
