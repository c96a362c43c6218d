#include "resources/pagetemplates.h"

DlgTemplate LedXjAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 209;
    t.caption = "报警通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
