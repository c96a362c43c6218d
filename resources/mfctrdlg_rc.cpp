#include "resources/pagetemplates.h"

DlgTemplate MFCtrDlgTemplate() {
    DlgTemplate t;
    t.id = 333;
    t.caption = "定量控制";
    return t;
}
