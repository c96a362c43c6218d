#include "resources/pagetemplates.h"

DlgTemplate LedsPidInitDlgTemplate() {
    DlgTemplate t;
    t.id = 401;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
