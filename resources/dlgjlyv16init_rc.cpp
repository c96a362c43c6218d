#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16InitTemplate() {
    DlgTemplate t;
    t.id = 316;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
