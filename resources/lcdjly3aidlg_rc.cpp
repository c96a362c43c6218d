#include "resources/pagetemplates.h"

DlgTemplate LcdJly3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 363;
    t.caption = "通道参数";
    return t;
}
