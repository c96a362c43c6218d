#include "resources/pagetemplates.h"

DlgTemplate LcdPidAoDlgTemplate() {
    DlgTemplate t;
    t.id = 233;
    t.caption = "输出参数";
    return t;
}
