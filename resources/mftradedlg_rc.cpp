#include "resources/pagetemplates.h"

DlgTemplate MfTradeDlgTemplate() {
    DlgTemplate t;
    t.id = 293;
    t.caption = "贸易参数";
    return t;
}
