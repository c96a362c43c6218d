#include "resources/pagetemplates.h"

DlgTemplate LcdRjyAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 267;
    t.caption = "报警参数";
    return t;
}
