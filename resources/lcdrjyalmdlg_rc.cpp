#include "resources/pagetemplates.h"

DlgTemplate LcdRjyAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 267;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
