#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16SysTemplate() {
    DlgTemplate t;
    t.id = 302;
    t.caption = "系统组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
