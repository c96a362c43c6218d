#include "resources/pagetemplates.h"

DlgTemplate BQ30KbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 407;
    t.caption = "校对参数";
    return t;
}
