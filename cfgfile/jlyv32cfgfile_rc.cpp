/*
 * Builds the dialog's layout in code, as a template returned by value.
 */
#include "cfgfile/jlyv32cfgfile.h"

DlgTemplate CJlyV32CfgFile::Template() {
    DlgTemplate t;
    t.id = IDD;
    t.caption = "组态文件";
    t.cx = 300;
    t.cy = 147;
    t.controls.push_back(PushButton(1087, "打开组态文件").At(12, 35, 72, 16));
    t.controls.push_back(PushButton(1022, "保存组态文件").At(12, 62, 72, 16));
    // Starts at 88, clear of the buttons' right edge at 12 + 72 = 84.
    t.controls.push_back(EditBox(1725, ES_READONLY).At(88, 36, 192, 14));
    return t;
}
