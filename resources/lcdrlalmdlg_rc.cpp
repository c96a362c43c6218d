#include "resources/pagetemplates.h"

DlgTemplate LcdRLAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 259;
    t.caption = "报警参数";
    return t;
}
