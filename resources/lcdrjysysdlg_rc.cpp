#include "resources/pagetemplates.h"

DlgTemplate LcdRjySysDlgTemplate() {
    DlgTemplate t;
    t.id = 272;
    t.caption = "系统参数";
    return t;
}
