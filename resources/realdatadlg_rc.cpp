#include "core/realdatadlg.h"
#include "resources/coretemplates.h"

DlgTemplate RealDataDlgTemplate() {
    DlgTemplate t;
    t.id = 281;
    t.caption = "Dialog";
    t.cx = 306;
    t.cy = 285;
    t.fontFace = "System";
    t.fontPoints = 10;
    t.controls = {
        Label("通讯:").At(24, 23, 24, 8),
        Label("成功次数").At(54, 23, 36, 8),
        EditBox(CRealDataDlg::kOkCountId, WS_DISABLED).At(104, 20, 40, 14),
        Label("失败次数").At(151, 23, 36, 8),
        EditBox(CRealDataDlg::kFailCountId, WS_DISABLED).At(198, 20, 40, 14),
    };
    // Label and value of slot k in two columns of eight; the lamps in one line below.
    for (int k = 0; k < CRealDataDlg::kSlots; ++k) {
        const int x = 20 + 145 * (k / 8);
        const int y = 50 + 20 * (k % 8);
        t.controls.push_back(Label("", CRealDataDlg::kLabelIds[k]).At(x, y, 45, 10));
        t.controls.push_back(Label("", CRealDataDlg::kValueIds[k]).At(x + 48, y, 75, 10));
    }
    t.controls.push_back(Label("", CRealDataDlg::kAlarmLabelId).At(20, 215, 45, 10));
    for (int k = 0; k < CRealDataDlg::kSlots; ++k)
        t.controls.push_back(Label("○", CRealDataDlg::kLampIds[k]).At(68 + 14 * k, 215, 12, 10));
    return t;
}
