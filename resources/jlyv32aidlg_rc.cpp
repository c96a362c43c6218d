#include "resources/pagetemplates.h"

DlgTemplate JlyV32AiDlgTemplate() {
    DlgTemplate t;
    t.id = 384;
    t.caption = "输入组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
