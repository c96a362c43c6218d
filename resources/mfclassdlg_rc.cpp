#include "resources/pagetemplates.h"

DlgTemplate MfClassDlgTemplate() {
    DlgTemplate t;
    t.id = 320;
    t.caption = "报表参数";
    return t;
}
