/*
 * Builds template 353 as an empty 320 by 200 dialog with a caption.
 */
#include "resources/pagetemplates.h"

DlgTemplate LLV16COALGASTemplate() {
    DlgTemplate t;
    t.id = 353;
    t.caption = "人工煤气";
    t.cx = 320;
    t.cy = 200;
    return t;
}
