#include "resources/pagetemplates.h"

DlgTemplate LedXJ4AiDlgTemplate() {
    DlgTemplate t;
    t.id = 339;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
