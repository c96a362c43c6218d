#include "resources/pagetemplates.h"

DlgTemplate MF3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 325;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
