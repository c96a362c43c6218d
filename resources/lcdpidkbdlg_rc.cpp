#include "resources/pagetemplates.h"

DlgTemplate LcdPidKbDlgTemplate() {
    DlgTemplate t;
    t.id = 235;
    t.caption = "校对参数";
    return t;
}
