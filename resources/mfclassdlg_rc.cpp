#include "resources/pagetemplates.h"

DlgTemplate MfClassDlgTemplate() {
    DlgTemplate t;
    t.id = 320;
    t.caption = "报表参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
