#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NDisDlgTemplate() {
    DlgTemplate t;
    t.id = 427;
    t.caption = "显示组态";
    return t;
}
