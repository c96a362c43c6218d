#include "resources/pagetemplates.h"

DlgTemplate DlgCoalGasTemplate() {
    DlgTemplate t;
    t.id = 322;
    t.caption = "人工煤气组分";
    t.cx = 320;
    t.cy = 200;
    return t;
}
