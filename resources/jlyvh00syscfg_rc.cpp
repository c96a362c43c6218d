#include "resources/pagetemplates.h"

DlgTemplate JlyVH00SysCfgTemplate() {
    DlgTemplate t;
    t.id = 388;
    t.caption = "系统组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
