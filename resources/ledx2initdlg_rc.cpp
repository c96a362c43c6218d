#include "resources/pagetemplates.h"

DlgTemplate Ledx2InitDlgTemplate() {
    DlgTemplate t;
    t.id = 161;
    t.caption = "初始化";
    t.cx = 320;
    t.cy = 200;
    return t;
}
