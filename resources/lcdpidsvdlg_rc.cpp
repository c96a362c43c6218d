#include "resources/pagetemplates.h"

DlgTemplate LcdPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 240;
    t.caption = "设定参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
