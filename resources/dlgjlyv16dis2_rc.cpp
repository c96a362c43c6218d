#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16Dis2Template() {
    DlgTemplate t;
    t.id = 306;
    t.caption = "显示组态2";
    return t;
}
