#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate PidV16CtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 358;
    t.caption = "控制参数";
    // The loop buttons down the left, the loop shown at their right.
    for (int k = 0; k < 8; ++k)
        t.controls.push_back(PushButton(1650 + k, CString::Formatted("回路%d", k + 1)).At(7, 7 + 18 * k, 40, 14));
    t.controls.push_back(Label("回路1", 1658).At(57, 7, 60, 10));
    DlgLayout l(t, 57, 21);
    l.labelWidth = 44;
    l.controlWidth = 70;
    l.Row("输入通道", DropList(1659))
        .Row("控制类型", DropList(1668, {"温度控制", "经典控制"}))
        .Row("作用方式", DropList(1661, {"正作用", "反作用"}))
        .Row("输出类型", DropList(1662, {"PWM", "模拟量"}))
        .Row("输出周期", EditBox(1663))
        .Row("输出下限", EditBox(1664))
        .Row("输出上限", EditBox(1665))
        .NextColumn(14)
        .Row("抑制系数", EditBox(1666))
        .Row("设定输入", DropList(1667))
        .Row("设定值", EditBox(1587))
        .Row("比例带", EditBox(1588))
        .Row("积分时间", EditBox(1589))
        .Row("微分时间", EditBox(1590))
        .Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
