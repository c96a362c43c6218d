#include "resources/pagetemplates.h"

DlgTemplate BQ30InitDlgTemplate() {
    DlgTemplate t;
    t.id = 410;
    t.caption = "初始化";
    return t;
}
