#include "resources/pagetemplates.h"

DlgTemplate BQ60KbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 414;
    t.caption = "校对参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
