#include "resources/pagetemplates.h"

DlgTemplate BQ30AiCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 404;
    t.caption = "模拟输入";
    t.cx = 320;
    t.cy = 200;
    return t;
}
