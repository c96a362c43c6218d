#include "resources/pagetemplates.h"

DlgTemplate LcdRjySysDlgTemplate() {
    DlgTemplate t;
    t.id = 272;
    t.caption = "系统参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
