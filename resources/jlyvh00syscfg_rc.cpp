#include "resources/pagetemplates.h"

DlgTemplate JlyVH00SysCfgTemplate() {
    DlgTemplate t;
    t.id = 388;
    t.caption = "系统组态";
    return t;
}
