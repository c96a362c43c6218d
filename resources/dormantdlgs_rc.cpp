/*
 * Builds four small fixed-size dialogs in 10-point System. The two notices share Notice and differ
 * only in id and text; the other two list their controls directly.
 */
#include "resources/coretemplates.h"

namespace {

// The label is 120 wide at x 10 in a dialog of 140, so the centred text has equal margins. No
// button is added, so the notice offers the user no control to close it.
DlgTemplate Notice(UINT id, const char* text) {
    DlgTemplate t;
    t.id = id;
    t.cx = 140;
    t.cy = 30;
    t.fontFace = "System";
    t.fontPoints = 10;
    t.controls = {Label(text).At(10, 11, 120, 8).Style(SS_CENTER)};
    return t;
}

}  // namespace

DlgTemplate Msg1DlgTemplate() { return Notice(138, "正在采样中，请稍候..."); }

DlgTemplate MsgdlgTemplate() { return Notice(136, "通道切换中，请稍等..."); }

DlgTemplate TesmoraDlgTemplate() {
    DlgTemplate t;
    t.id = 102;
    t.caption = "Tesmora";
    t.cx = 185;
    t.cy = 92;
    t.fontFace = "System";
    t.fontPoints = 10;
    // Both buttons end at 178, which leaves 7 to the right edge at 185.
    t.controls = {
        PushButton(IDOK, "确定").At(128, 7, 50, 14).Style(BS_DEFPUSHBUTTON),
        PushButton(IDCANCEL, "取消").At(128, 24, 50, 14),
        Label("TODO: 在这里设置对话控制。").At(5, 40, 118, 8),
    };
    return t;
}

DlgTemplate AboutDlgTemplate() {
    DlgTemplate t;
    t.id = 100;
    t.caption = "关于 Tesmora";
    t.cx = 235;
    t.cy = 64;
    t.fontFace = "System";
    t.fontPoints = 10;
    // The texts start at 40 to clear the icon, which ends at 31.
    t.controls = {
        IconStatic(IDR_MAINFRAME).At(11, 17, 20, 20),
        Label("Tesmora 2.0 版").At(40, 10, 119, 8),
        Label("仪表设置与标定工具").At(40, 22, 119, 8),
        Label("串口 Modbus RTU 与 Modbus/TCP").At(40, 34, 119, 8),
        PushButton(IDOK, "确定").At(178, 7, 50, 14).Style(BS_DEFPUSHBUTTON),
    };
    return t;
}
