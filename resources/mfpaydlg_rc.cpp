#include "resources/pagetemplates.h"

DlgTemplate MfPayDlgTemplate() {
    DlgTemplate t;
    t.id = 323;
    t.caption = "付费参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
