#include "resources/pagetemplates.h"

DlgTemplate LedXJ4AiDlgTemplate() {
    DlgTemplate t;
    t.id = 339;
    t.caption = "输入参数";
    return t;
}
