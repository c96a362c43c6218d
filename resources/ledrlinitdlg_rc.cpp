#include "resources/pagetemplates.h"

DlgTemplate LedRLInitDlgTemplate() {
    DlgTemplate t;
    t.id = 194;
    t.caption = "初始化";
    return t;
}
