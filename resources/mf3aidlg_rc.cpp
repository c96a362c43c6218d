#include "resources/pagetemplates.h"

DlgTemplate MF3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 325;
    t.caption = "输入参数";
    return t;
}
