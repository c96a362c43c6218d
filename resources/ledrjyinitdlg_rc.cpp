#include "resources/pagetemplates.h"

DlgTemplate LedRjyInitDlgTemplate() {
    DlgTemplate t;
    t.id = 200;
    t.caption = "初始化";
    return t;
}
