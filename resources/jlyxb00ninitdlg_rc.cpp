#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NInitDlgTemplate() {
    DlgTemplate t;
    t.id = 431;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
