#include "resources/pagetemplates.h"

DlgTemplate Mfs3CompDlgTemplate() {
    DlgTemplate t;
    t.id = 389;
    t.caption = "补偿参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
