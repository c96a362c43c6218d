#include "resources/pagetemplates.h"

DlgTemplate BQ60AiCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 411;
    t.caption = "模拟输入";
    t.cx = 320;
    t.cy = 200;
    return t;
}
