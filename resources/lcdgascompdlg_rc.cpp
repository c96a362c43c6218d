#include "resources/pagetemplates.h"

DlgTemplate LcdGasCompDlgTemplate() {
    DlgTemplate t;
    t.id = 265;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
