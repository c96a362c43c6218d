#include "resources/pagetemplates.h"

DlgTemplate JlyV32DisDlgTemplate() {
    DlgTemplate t;
    t.id = 385;
    t.caption = "显示组态";
    return t;
}
