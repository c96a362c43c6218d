#include "resources/pagetemplates.h"

DlgTemplate MfcAiDlgTemplate() {
    DlgTemplate t;
    t.id = 421;
    t.caption = "输入参数";
    return t;
}
