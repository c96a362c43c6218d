#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NNetDlgTemplate() {
    DlgTemplate t;
    t.id = 428;
    t.caption = "网络组态";
    t.cx = 320;
    t.cy = 200;
    return t;
}
