#include "resources/pagetemplates.h"

DlgTemplate JlyV32DiDlgTemplate() {
    DlgTemplate t;
    t.id = 386;
    t.caption = "数字输入";
    t.cx = 320;
    t.cy = 200;
    return t;
}
