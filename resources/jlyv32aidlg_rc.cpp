#include "resources/pagetemplates.h"

DlgTemplate JlyV32AiDlgTemplate() {
    DlgTemplate t;
    t.id = 384;
    t.caption = "输入组态";
    return t;
}
