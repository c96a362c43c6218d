#include "resources/pagetemplates.h"

DlgTemplate LedLLInitDlgTemplate() {
    DlgTemplate t;
    t.id = 188;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
