#include "resources/pagetemplates.h"

DlgTemplate LcdLLKbDlgTemplate() {
    DlgTemplate t;
    t.id = 254;
    t.caption = "校对参数";
    return t;
}
