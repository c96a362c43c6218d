#include "resources/pagetemplates.h"

DlgTemplate LcdPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 240;
    t.caption = "设定参数";
    return t;
}
