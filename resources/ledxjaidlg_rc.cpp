#include "resources/pagetemplates.h"

DlgTemplate LedXjAiDlgTemplate() {
    DlgTemplate t;
    t.id = 202;
    t.caption = "1-8输入通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
