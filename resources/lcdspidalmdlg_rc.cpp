#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 395;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
