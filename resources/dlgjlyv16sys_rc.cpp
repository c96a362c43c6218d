#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16SysTemplate() {
    DlgTemplate t;
    t.id = 302;
    t.caption = "系统组态";
    return t;
}
