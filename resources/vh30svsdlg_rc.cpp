#include "resources/pagetemplates.h"

DlgTemplate VH30SVsDlgTemplate() {
    DlgTemplate t;
    t.id = 423;
    t.caption = "设定曲线";
    t.cx = 320;
    t.cy = 200;
    return t;
}
