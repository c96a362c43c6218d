#include "resources/pagetemplates.h"

DlgTemplate LedPidInitDlgTemplate() {
    DlgTemplate t;
    t.id = 173;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
