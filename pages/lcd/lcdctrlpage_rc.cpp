/*
 * Builds the control page's dialog, letting the controls present in the description decide which
 * optional rows and columns appear.
 */
#include "pages/lcd/lcdctrlpage.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// Two columns of the loop's fields, a third of the cooling output and feed-forward where the page
// has them; "读取" and "写入" below.
DlgTemplate CLcdCtrlPage::Template(const CPageFields& f, bool loopHeading) {
    // One control stands for its group: DescribeLoopFields gives 手动方式, 行程时间 and 输出回差 their
    // controls under the same flag, so finding the first means the other two exist.
    const bool manualShown = f.Has(kManualCtrl);
    // Likewise this control stands for all ten in the third column; a page that describes it must
    // describe the other nine.
    const bool cooling = f.Has(kHCModeCtrl);
    DlgTemplate t;
    t.caption = "控制参数";
    int top = 7;
    if (loopHeading) {
        t.controls.push_back(Label("第一控制回路", kLoopNameCtrl).At(7, 7, 120, 10));
        // The heading covers 7 to 17, so the fields start 5 units below it.
        top = 22;
    }
    DlgLayout l(t, 7, top);
    l.labelWidth = cooling ? 56 : 48;
    l.controlWidth = 76;
    l.Row(f.Field(kCtrlTypeCtrl)).Row(f.Field(kPidTimeCtrl)).Row(f.Field(kPidTypeCtrl)).Row(f.Field(kOutTypeCtrl));
    if (manualShown) l.Row(f.Field(kManualCtrl));
    l.Row(f.Field(kOutLowCtrl)).Row(f.Field(kOutRangeCtrl)).Row(f.Field(kOutTimeCtrl));
    l.NextColumn(14).Row(f.Field(kPCtrl)).Row(f.Field(kICtrl)).Row(f.Field(kDCtrl));
    if (manualShown) l.Row(f.Field(kAllTimeCtrl)).Row(f.Field(kOutDvCtrl));
    l.Row(f.Field(kSFCtrl)).Row(f.Field(kAutCtrl));
    if (cooling) {
        l.NextColumn(14);
        for (int ctrl : {kHCModeCtrl, kOutType2Ctrl, kOutTime2Ctrl, kP2Ctrl, kI2Ctrl, kD2Ctrl, kSF2Ctrl, kFfInCtrl,
                         kFfkCtrl, kFfbCtrl})
            l.Row(f.Field(ctrl));
    }
    l.Fit();
    AddReadWriteButtons(t, 20);
    return t;
}
