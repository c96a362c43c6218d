#include "resources/pagetemplates.h"

DlgTemplate LcdGasAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 276;
    t.caption = "报警参数";
    return t;
}
