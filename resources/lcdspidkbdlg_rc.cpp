#include "resources/pagetemplates.h"

DlgTemplate LcdsPidKbDlgTemplate() {
    DlgTemplate t;
    t.id = 397;
    t.caption = "校对参数";
    return t;
}
