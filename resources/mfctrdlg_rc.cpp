#include "resources/pagetemplates.h"

DlgTemplate MFCtrDlgTemplate() {
    DlgTemplate t;
    t.id = 333;
    t.caption = "定量控制";
    t.cx = 320;
    t.cy = 200;
    return t;
}
