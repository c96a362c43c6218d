#include "resources/pagetemplates.h"

DlgTemplate LedXjAoDlgTemplate() {
    DlgTemplate t;
    t.id = 207;
    t.caption = "输出通道";
    return t;
}
