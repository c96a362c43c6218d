#include "resources/pagetemplates.h"

DlgTemplate VH30SVsDlgTemplate() {
    DlgTemplate t;
    t.id = 423;
    t.caption = "设定曲线";
    return t;
}
