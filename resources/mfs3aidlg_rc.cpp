#include "resources/pagetemplates.h"

DlgTemplate Mfs3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 391;
    t.caption = "输入参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
