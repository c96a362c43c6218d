#include "resources/pagetemplates.h"

DlgTemplate Ledx1InitTemplate() {
    DlgTemplate t;
    t.id = 155;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
