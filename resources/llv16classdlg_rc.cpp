#include "resources/pagetemplates.h"

DlgTemplate LLV16ClassDlgTemplate() {
    DlgTemplate t;
    t.id = 356;
    t.caption = "报表组态";
    return t;
}
