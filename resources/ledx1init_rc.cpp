#include "resources/pagetemplates.h"

DlgTemplate Ledx1InitTemplate() {
    DlgTemplate t;
    t.id = 155;
    t.caption = "初始化";
    return t;
}
