#include "resources/pagetemplates.h"

DlgTemplate MfcCompDlgTemplate() {
    DlgTemplate t;
    t.id = 417;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
