/*
 * Gives template 314 a caption and a fixed size, without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyV16AoDlgTemplate() {
    DlgTemplate t;
    t.id = 314;
    t.caption = "模拟输出";
    t.cx = 320;
    t.cy = 200;
    return t;
}
