#include "resources/pagetemplates.h"

DlgTemplate LcdGasAiDlgTemplate() {
    DlgTemplate t;
    t.id = 274;
    t.caption = "输入参数";
    return t;
}
