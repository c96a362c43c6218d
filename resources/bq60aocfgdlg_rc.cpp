#include "resources/pagetemplates.h"

DlgTemplate BQ60AoCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 412;
    t.caption = "模拟输出";
    t.cx = 320;
    t.cy = 200;
    return t;
}
