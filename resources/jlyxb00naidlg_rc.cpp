/*
 * Gives template 430 a caption and a fixed size, without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NAiDlgTemplate() {
    DlgTemplate t;
    t.id = 430;
    t.caption = "s";
    t.cx = 320;
    t.cy = 200;
    return t;
}
