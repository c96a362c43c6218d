#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NAiDlgTemplate() {
    DlgTemplate t;
    t.id = 430;
    t.caption = "s";
    return t;
}
