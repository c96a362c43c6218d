#include "resources/pagetemplates.h"

DlgTemplate LcdMPidAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 307;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
