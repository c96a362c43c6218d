#include "resources/pagetemplates.h"

DlgTemplate LLV16ClassDlgTemplate() {
    DlgTemplate t;
    t.id = 356;
    t.caption = "报表组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
