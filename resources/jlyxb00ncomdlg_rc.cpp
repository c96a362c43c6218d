#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NComDlgTemplate() {
    DlgTemplate t;
    t.id = 432;
    t.caption = "串口组态";
    return t;
}
