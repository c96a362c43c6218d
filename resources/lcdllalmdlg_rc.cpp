#include "resources/pagetemplates.h"

DlgTemplate LcdLLAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 252;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
