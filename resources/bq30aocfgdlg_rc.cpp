#include "resources/pagetemplates.h"

DlgTemplate BQ30AoCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 405;
    t.caption = "模拟输出";
    t.cx = 320;
    t.cy = 200;
    return t;
}
