#include "resources/pagetemplates.h"

DlgTemplate EtherPIDManDlgTemplate() {
    DlgTemplate t;
    t.id = 381;
    t.caption = "控制输出";
    t.cx = 320;
    t.cy = 200;
    return t;
}
