#include "resources/pagetemplates.h"

DlgTemplate LcdJlyInitDlgTemplate() {
    DlgTemplate t;
    t.id = 227;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
