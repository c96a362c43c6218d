#include "resources/pagetemplates.h"

DlgTemplate LcdGasAoDlgTemplate() {
    DlgTemplate t;
    t.id = 278;
    t.caption = "输出参数";
    return t;
}
