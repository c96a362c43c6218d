#include "resources/pagetemplates.h"

DlgTemplate LcdRLCompDlgTemplate() {
    DlgTemplate t;
    t.id = 263;
    t.caption = "补偿参数";
    return t;
}
