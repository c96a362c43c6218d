#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAoDlgTemplate() {
    DlgTemplate t;
    t.id = 396;
    t.caption = "输出参数";
    return t;
}
