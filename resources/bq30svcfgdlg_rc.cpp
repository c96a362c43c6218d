#include "resources/pagetemplates.h"

DlgTemplate BQ30SvCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 408;
    t.caption = "设定参数";
    return t;
}
