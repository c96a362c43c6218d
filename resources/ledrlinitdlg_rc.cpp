#include "resources/pagetemplates.h"

DlgTemplate LedRLInitDlgTemplate() {
    DlgTemplate t;
    t.id = 194;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
