#include "resources/pagetemplates.h"

DlgTemplate LedPPidInitDlgTemplate() {
    DlgTemplate t;
    t.id = 181;
    t.caption = "初始化";
    return t;
}
