#include "resources/pagetemplates.h"

DlgTemplate BQ30InitDlgTemplate() {
    DlgTemplate t;
    t.id = 410;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
