#include "resources/pagetemplates.h"

DlgTemplate EtherPIDManDlgTemplate() {
    DlgTemplate t;
    t.id = 381;
    t.caption = "控制输出";
    return t;
}
