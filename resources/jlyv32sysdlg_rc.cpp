#include "resources/pagetemplates.h"

DlgTemplate JlyV32SysDlgTemplate() {
    DlgTemplate t;
    t.id = 370;
    t.caption = "系统组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
