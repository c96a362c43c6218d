#include "resources/pagetemplates.h"

DlgTemplate BQ60AlmCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 413;
    t.caption = "报警参数";
    return t;
}
