/*
 * Gives template 429 a caption and a fixed size, without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NAoDlgTemplate() {
    DlgTemplate t;
    t.id = 429;
    t.caption = "模拟输出";
    t.cx = 320;
    t.cy = 200;
    return t;
}
