#include "resources/pagetemplates.h"

DlgTemplate LedPPidInitDlgTemplate() {
    DlgTemplate t;
    t.id = 181;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
