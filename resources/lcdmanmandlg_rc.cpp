#include "resources/pagetemplates.h"

DlgTemplate LcdManManDlgTemplate() {
    DlgTemplate t;
    t.id = 246;
    t.caption = "手操参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
