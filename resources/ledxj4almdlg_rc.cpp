#include "resources/pagetemplates.h"

DlgTemplate LedXJ4AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 343;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
