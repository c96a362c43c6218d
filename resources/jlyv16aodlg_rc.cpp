#include "resources/pagetemplates.h"

DlgTemplate JlyV16AoDlgTemplate() {
    DlgTemplate t;
    t.id = 314;
    t.caption = "模拟输出";
    return t;
}
