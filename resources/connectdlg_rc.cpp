/*
 * Builds template 379, a small waiting box whose button uses IDCANCEL, the standard cancel
 * command.
 */
#include "resources/coretemplates.h"

DlgTemplate ConnectDlgTemplate() {
    DlgTemplate t;
    t.id = 379;
    t.caption = "提示";
    t.cx = 154;
    t.cy = 43;
    t.fontFace = "System";
    t.fontPoints = 10;
    t.controls.push_back(Label("连接中...").At(53, 6, 31, 8));
    t.controls.push_back(PushButton(IDCANCEL, "取消").At(54, 24, 50, 14));
    return t;
}
