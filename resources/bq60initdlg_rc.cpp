#include "resources/pagetemplates.h"

DlgTemplate BQ60InitDlgTemplate() {
    DlgTemplate t;
    t.id = 416;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
