#include "resources/pagetemplates.h"

DlgTemplate Ledx2InitDlgTemplate() {
    DlgTemplate t;
    t.id = 161;
    t.caption = "初始化";
    return t;
}
