#include "resources/pagetemplates.h"

DlgTemplate LcdManManDlgTemplate() {
    DlgTemplate t;
    t.id = 246;
    t.caption = "手操参数";
    return t;
}
