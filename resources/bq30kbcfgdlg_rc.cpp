#include "resources/pagetemplates.h"

DlgTemplate BQ30KbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 407;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
