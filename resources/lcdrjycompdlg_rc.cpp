#include "resources/pagetemplates.h"

DlgTemplate LcdRjyCompDlgTemplate() {
    DlgTemplate t;
    t.id = 271;
    t.caption = "补偿参数";
    return t;
}
