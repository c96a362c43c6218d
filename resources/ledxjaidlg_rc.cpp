#include "resources/pagetemplates.h"

DlgTemplate LedXjAiDlgTemplate() {
    DlgTemplate t;
    t.id = 202;
    t.caption = "1-8输入通道";
    return t;
}
