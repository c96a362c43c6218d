#include "resources/pagetemplates.h"

DlgTemplate LcdMPidSvDlgTemplate() {
    DlgTemplate t;
    t.id = 313;
    t.caption = "设定参数";
    return t;
}
