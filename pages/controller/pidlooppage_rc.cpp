#include "pages/controller/pidlooppage.h"

#include "pages/common/pagefields.h"
#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

// The rows name the fields of the loop shown without the loop.
DlgTemplate CPidLoopPage::Template(const CPageFields& f, int loops, bool secondOutput) {
    DlgTemplate t;
    t.caption = "控制参数";
    AddLoopButtons(t, loops);
    DlgLayout l(t, 57, 21);
    l.labelWidth = 44;
    l.controlWidth = 70;
    l.Row(f.Name(kInputChannelId), f.Control(kInputChannelId))
        .Row(f.Name(kControlTypeId), f.Control(kControlTypeId))
        .Row(f.Name(kActionId), f.Control(kActionId))
        .Row(f.Name(kOutputTypeId), f.Control(kOutputTypeId))
        .Row(f.Name(kOutputPeriodId), f.Control(kOutputPeriodId))
        .Row(f.Name(kOutputLowId), f.Control(kOutputLowId))
        .Row(f.Name(kOutputHighId), f.Control(kOutputHighId))
        .NextColumn(14)
        .Row(f.Name(kSuppressionId), f.Control(kSuppressionId))
        .Row(f.Name(kSetInputId), f.Control(kSetInputId))
        .Row(f.Name(kSetValueId), f.Control(kSetValueId))
        .Row(f.Name(kPropBandId), f.Control(kPropBandId))
        .Row(f.Name(kIntegralTimeId), f.Control(kIntegralTimeId))
        .Row(f.Name(kDerivativeTimeId), f.Control(kDerivativeTimeId));
    if (secondOutput) {
        // VH30CtrlDlg's control kind and second output.
        l.Row(f.Name(1669), f.Control(1669))
            .Row(f.Name(1670), f.Control(1670))
            .Row(f.Name(1671), f.Control(1671));
    }
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
