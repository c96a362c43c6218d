#include "resources/pagetemplates.h"

DlgTemplate JlyV32CfgFileTemplate() {
    DlgTemplate t;
    t.id = 374;
    t.caption = "组态文件";
    return t;
}
