/*
 * Gives template 380 a caption and a fixed size, without controls.
 */
#include "resources/pagetemplates.h"

DlgTemplate EtherPIDCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 380;
    t.caption = "控制参数";
    t.cx = 320;
    t.cy = 200;
    return t;
}
