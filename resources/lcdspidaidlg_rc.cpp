#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAiDlgTemplate() {
    DlgTemplate t;
    t.id = 394;
    t.caption = "通道参数";
    return t;
}
