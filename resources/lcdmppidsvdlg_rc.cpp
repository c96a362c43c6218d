#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 383;
    t.caption = "设定参数";
    return t;
}
