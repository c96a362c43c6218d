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
    // The slots in a narrow strip left of every layout's area (layouts start at x 100 pixels), so
    // that a control a layout leaves in place never covers one it moves.
    for (int k = 0; k < CRealDataDlg::kSlots; ++k) {
        const int y = 52 + 14 * k;
        t.controls.push_back(Label("", CRealDataDlg::kLabelIds[k]).At(4, y, 14, 10));
        t.controls.push_back(Label("", CRealDataDlg::kValueIds[k]).At(19, y, 14, 10));
        t.controls.push_back(Label("○", CRealDataDlg::kLampIds[k]).At(34, y, 12, 10));
    }
    t.controls.push_back(Label("", CRealDataDlg::kAlarmLabelId).At(4, 38, 42, 10));
    return t;
}
