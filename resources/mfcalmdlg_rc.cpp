#include "resources/pagetemplates.h"

DlgTemplate MfcAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 419;
    t.caption = "报警、变送";
    t.cx = 320;
    t.cy = 200;
    return t;
}
