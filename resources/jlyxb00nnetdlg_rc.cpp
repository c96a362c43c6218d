#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NNetDlgTemplate() {
    DlgTemplate t;
    t.id = 428;
    t.caption = "网络组态";
    return t;
}
