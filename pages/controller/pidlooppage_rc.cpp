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
    l.Row("输入通道", f.Control(kInputChannelId))
        .Row("控制类型", f.Control(kControlTypeId))
        .Row("作用方式", f.Control(kActionId))
        .Row("输出类型", f.Control(kOutputTypeId))
        .Row("输出周期", f.Control(kOutputPeriodId))
        .Row("输出下限", f.Control(kOutputLowId))
        .Row("输出上限", f.Control(kOutputHighId))
        .NextColumn(14)
        .Row("抑制系数", f.Control(kSuppressionId))
        .Row("设定输入", f.Control(kSetInputId))
        .Row("设定值", f.Control(kSetValueId))
        .Row("比例带", f.Control(kPropBandId))
        .Row("积分时间", f.Control(kIntegralTimeId))
        .Row("微分时间", f.Control(kDerivativeTimeId));
    if (secondOutput) {
        // VH30CtrlDlg's control kind and second output.
        l.Row("加热制冷", f.Control(1669))
            .Row("输出类型2", f.Control(1670))
            .Row("输出周期2", f.Control(1671));
    }
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
