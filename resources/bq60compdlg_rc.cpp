#include "resources/pagetemplates.h"

DlgTemplate BQ60CompDlgTemplate() {
    DlgTemplate t;
    t.id = 424;
    t.caption = "补偿参数";
    return t;
}
