#include "resources/pagetemplates.h"

DlgTemplate LedXjInitDlgTemplate() {
    DlgTemplate t;
    t.id = 213;
    t.caption = "初始化";
    return t;
}
