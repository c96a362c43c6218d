#include "resources/pagetemplates.h"

DlgTemplate JlyV16AiDlgTemplate() {
    DlgTemplate t;
    t.id = 300;
    t.caption = "输入组态";
    return t;
}
