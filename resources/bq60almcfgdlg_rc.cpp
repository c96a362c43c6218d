#include "resources/pagetemplates.h"

DlgTemplate BQ60AlmCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 413;
    t.caption = "报警参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
