#include "resources/pagetemplates.h"

DlgTemplate MfTradeDlgTemplate() {
    DlgTemplate t;
    t.id = 293;
    t.caption = "贸易参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
