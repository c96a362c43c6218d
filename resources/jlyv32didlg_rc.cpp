#include "resources/pagetemplates.h"

DlgTemplate JlyV32DiDlgTemplate() {
    DlgTemplate t;
    t.id = 386;
    t.caption = "数字输入";
    return t;
}
