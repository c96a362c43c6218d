#include "resources/pagetemplates.h"

DlgTemplate MfAiDlgTemplate() {
    DlgTemplate t;
    t.id = 283;
    t.caption = "输入参数";
    return t;
}
