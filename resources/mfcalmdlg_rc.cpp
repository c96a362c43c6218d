#include "resources/pagetemplates.h"

DlgTemplate MfcAlmDlgTemplate() {
    DlgTemplate t;
    t.id = 419;
    t.caption = "报警、变送";
    return t;
}
