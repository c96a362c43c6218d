#include "resources/pagetemplates.h"

DlgTemplate LedXJ4InitDlgTemplate() {
    DlgTemplate t;
    t.id = 337;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
