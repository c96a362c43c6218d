#include "resources/pagetemplates.h"

DlgTemplate MfcQualityDlgTemplate() {
    DlgTemplate t;
    t.id = 418;
    t.caption = "定量、阀泵、常用";
    t.cx = 320;
    t.cy = 200;
    return t;
}
