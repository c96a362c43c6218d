#include "resources/pagetemplates.h"

DlgTemplate LcdJlyAlmCfgTemplate() {
    DlgTemplate t;
    t.id = 219;
    t.caption = "报警参数";
    return t;
}
