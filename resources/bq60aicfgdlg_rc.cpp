#include "resources/pagetemplates.h"

DlgTemplate BQ60AiCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 411;
    t.caption = "模拟输入";
    return t;
}
