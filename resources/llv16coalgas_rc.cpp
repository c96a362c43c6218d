#include "resources/pagetemplates.h"

DlgTemplate LLV16COALGASTemplate() {
    DlgTemplate t;
    t.id = 353;
    t.caption = "人工煤气";
    return t;
}
