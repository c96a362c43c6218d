#include "resources/pagetemplates.h"

DlgTemplate LedXJ4InitDlgTemplate() {
    DlgTemplate t;
    t.id = 337;
    t.caption = "初始化";
    return t;
}
