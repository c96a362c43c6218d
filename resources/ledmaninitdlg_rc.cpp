#include "resources/pagetemplates.h"

DlgTemplate LedManInitDlgTemplate() {
    DlgTemplate t;
    t.id = 167;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
