#include "resources/pagetemplates.h"

DlgTemplate LcdLLCompDlgTemplate() {
    DlgTemplate t;
    t.id = 255;
    t.caption = "补偿参数";
    return t;
}
