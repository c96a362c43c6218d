#include "resources/pagetemplates.h"

DlgTemplate BQ60CompDlgTemplate() {
    DlgTemplate t;
    t.id = 424;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
