#include "resources/pagetemplates.h"

DlgTemplate MfAoDlgTemplate() {
    DlgTemplate t;
    t.id = 285;
    t.caption = "输出参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
