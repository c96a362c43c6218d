#include "resources/pagetemplates.h"

DlgTemplate MfcAiDlgTemplate() {
    DlgTemplate t;
    t.id = 421;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
