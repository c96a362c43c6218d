/*
 * Builds the inspector login dialog, template 216, from fixed positions: name edit 1249, password
 * edit 1250, which shows its input masked, and confirm button 1251.
 */
#include "resources/coretemplates.h"

DlgTemplate LogDlgTemplate() {
    DlgTemplate t;
    t.id = 216;
    t.caption = "检验员登录";
    t.cx = 187;
    t.cy = 116;
    t.fontFace = "System";
    t.fontPoints = 10;
    t.controls = {
        Label("用户名").At(22, 23, 25, 8),
        EditBox(1249).At(70, 20, 58, 14),
        Label("口令").At(31, 41, 17, 8),
        EditBox(1250, ES_PASSWORD).At(70, 38, 58, 14),
        PushButton(1251, "确认").At(68, 72, 50, 14),
    };
    return t;
}
