#include "resources/pagetemplates.h"

DlgTemplate MfAiDlgTemplate() {
    DlgTemplate t;
    t.id = 283;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
