#include "resources/pagetemplates.h"

DlgTemplate LedXjInitDlgTemplate() {
    DlgTemplate t;
    t.id = 213;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
