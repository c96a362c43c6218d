#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NSysDlgTemplate() {
    DlgTemplate t;
    t.id = 425;
    t.caption = "系统组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
