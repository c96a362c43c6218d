#include "resources/pagetemplates.h"

DlgTemplate JlyV16AiDlgTemplate() {
    DlgTemplate t;
    t.id = 300;
    t.caption = "输入组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
