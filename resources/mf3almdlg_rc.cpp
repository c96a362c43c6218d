#include "resources/pagetemplates.h"

DlgTemplate MF3AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 329;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
