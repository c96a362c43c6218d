/*
 * Gives template 374 a caption and a fixed size, without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate JlyV32CfgFileTemplate() {
    DlgTemplate t;
    t.id = 374;
    t.caption = "组态文件";
    t.cx = 320;
    t.cy = 200;
    return t;
}
