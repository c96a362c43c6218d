#include "resources/pagetemplates.h"

DlgTemplate MfcCompDlgTemplate() {
    DlgTemplate t;
    t.id = 417;
    t.caption = "补偿参数";
    return t;
}
