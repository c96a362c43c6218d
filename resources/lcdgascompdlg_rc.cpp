#include "resources/pagetemplates.h"

DlgTemplate LcdGasCompDlgTemplate() {
    DlgTemplate t;
    t.id = 265;
    t.caption = "补偿参数";
    return t;
}
