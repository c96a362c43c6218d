#include "pages/lcd/lcdctrlpage.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLcdCtrlPage::Template(const CPageFields& f, bool loopHeading) {
    return Build(loopHeading, f.Has(kManualCtrl), f.Has(kHCModeCtrl), [&f](int ctrl) { return f.Field(ctrl); });
}

// Two columns of the loop's fields, a third of the cooling output and feed-forward where the page
// has them; "读取" and "写入" below.
DlgTemplate CLcdCtrlPage::Build(bool loopHeading, bool manualShown, bool cooling,
                                const std::function<DlgField(int ctrl)>& field) {
    DlgTemplate t;
    t.caption = "控制参数";
    int top = 7;
    if (loopHeading) {
        t.controls.push_back(Label("第一控制回路", kLoopNameCtrl).At(7, 7, 120, 10));
        top = 22;
    }
    DlgLayout l(t, 7, top);
    l.labelWidth = cooling ? 56 : 48;
    l.controlWidth = 76;
    l.Row(field(kCtrlTypeCtrl)).Row(field(kPidTimeCtrl)).Row(field(kPidTypeCtrl)).Row(field(kOutTypeCtrl));
    if (manualShown) l.Row(field(kManualCtrl));
    l.Row(field(kOutLowCtrl)).Row(field(kOutRangeCtrl)).Row(field(kOutTimeCtrl));
    l.NextColumn(14).Row(field(kPCtrl)).Row(field(kICtrl)).Row(field(kDCtrl));
    if (manualShown) l.Row(field(kAllTimeCtrl)).Row(field(kOutDvCtrl));
    l.Row(field(kSFCtrl)).Row(field(kAutCtrl));
    if (cooling) {
        l.NextColumn(14);
        for (int ctrl : {kHCModeCtrl, kOutType2Ctrl, kOutTime2Ctrl, kP2Ctrl, kI2Ctrl, kD2Ctrl, kSF2Ctrl, kFfInCtrl,
                         kFfkCtrl, kFfbCtrl})
            l.Row(field(ctrl));
    }
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
