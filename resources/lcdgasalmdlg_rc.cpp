#include "resources/pagetemplates.h"

DlgTemplate LcdGasAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 276;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
