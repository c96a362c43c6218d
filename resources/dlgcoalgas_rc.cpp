#include "resources/pagetemplates.h"

DlgTemplate DlgCoalGasTemplate() {
    DlgTemplate t;
    t.id = 322;
    t.caption = "人工煤气组分";
    return t;
}
