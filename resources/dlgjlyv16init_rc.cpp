#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16InitTemplate() {
    DlgTemplate t;
    t.id = 316;
    t.caption = "初始化";
    return t;
}
