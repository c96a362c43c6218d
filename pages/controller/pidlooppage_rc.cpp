/*
 * Builds the PID page's dialog in two columns of rows, each row taken from the description of the
 * loop shown. The loop buttons go in first, and the read and write buttons are placed last, below
 * the fitted rows, because their position depends on the size reached by then.
 */
#include "pages/controller/pidlooppage.h"

#include "pages/common/pagefields.h"
#include "pages/controller/looptemplate.h"
#include "pages/controller/vh30ctrldlg.h"
#include "platform/dlglayout.h"

// The rows name the fields of the loop shown without the loop.
DlgTemplate CPidLoopPage::Template(const CPageFields& f, int loops, bool secondOutput) {
    DlgTemplate t;
    t.caption = "控制参数";
    AddLoopButtons(t, loops);
    DlgLayout l(t, 57, 21);
    l.labelWidth = 44;
    l.controlWidth = 70;
    l.Row(f.Named(kInputChannelId))
        .Row(f.Named(kControlTypeId))
        .Row(f.Named(kActionId))
        .Row(f.Named(kOutputTypeId))
        .Row(f.Named(kOutputPeriodId))
        .Row(f.Named(kOutputLowId))
        .Row(f.Named(kOutputHighId))
        .NextColumn(14)
        .Row(f.Named(kSuppressionId))
        .Row(f.Named(kSetInputId))
        .Row(f.Named(kSetValueId))
        .Row(f.Named(kPropBandId))
        .Row(f.Named(kIntegralTimeId))
        .Row(f.Named(kDerivativeTimeId));
    // These ids are looked up in f like the others, so a page that asks for the second output must
    // describe these three fields too. The rows continue the second column.
    if (secondOutput) {
        // VH30CtrlDlg's control kind and second output.
        l.Row(f.Named(VH30CtrlDlg::kControlKindId))
            .Row(f.Named(VH30CtrlDlg::kOutputType2Id))
            .Row(f.Named(VH30CtrlDlg::kOutputPeriod2Id));
    }
    l.Fit();
    // Fit has to run first, since t.cx and t.cy place the buttons. The height is then extended by
    // the 14 of the buttons and a margin of 7.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
