#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

namespace {

const std::vector<CString> kOffOn = {"关闭", "开启"};

// Loop buttons "回路1" .. "回路14".
const int kLoopButtons[14] = {1650, 1651, 1652, 1653, 1654, 1655, 1656, 1657, 1660, 1669, 1670, 1671, 1672, 1673};

}  // namespace

DlgTemplate EtherPIDCtrlDlgTemplate() {
    DlgTemplate t;
    t.id = 380;
    t.caption = "控制参数";

    // The loop shown and the loop buttons, two columns of seven, at the left.
    t.controls.push_back(Label("控制回路：").At(7, 9, 40, 8));
    t.controls.push_back(Label("回路1", 1658).At(49, 9, 40, 8));
    for (int k = 0; k < 14; ++k)
        t.controls.push_back(
            PushButton(kLoopButtons[k], CString::Formatted("回路%d", k + 1)).At(7 + 44 * (k / 7), 23 + 18 * (k % 7), 40, 14));

    // Input settings of the loop shown.
    DlgLayout in(t, 104, 7);
    in.labelWidth = 52;
    in.controlWidth = 60;
    in.Row("信号类型",
           DropList(1762, {"B", "S", "K", "E", "T", "J", "R", "N", "F2", "Wre3-25", "Wre5-26", "Cu50", "Cu53", "Cu100",
                           "Pt100", "BA1", "BA2", "0-400Ω", "0-20mV", "0-100mV", "±20mV", "±100mV", "0-20mA", "0-10mA",
                           "4-20mA", "0-5V", "1-5V", "±5V", "0-10V", "√0-10mA", "√4-20mA", "√0-5V", "√1-5V", "无"}))
        .Row("小数点", DropList(1763, {"无", "1位", "2位", "3位"}))
        .Row("测量量程下限", EditBox(1764))
        .Row("测量量程上限", EditBox(1765))
        .Row("滤波系数", EditBox(1766))
        .Row("小信号切除", EditBox(1767));
    const int unitX = t.controls.back().x + t.controls.back().cx + 2;
    const int unitY = t.controls.back().y + 2;
    t.controls.push_back(Label("％").At(unitX, unitY, 10, 8));
    in.Row("输入迁移比例", EditBox(1769))
        .Row("输入迁移零点", EditBox(1768))
        .Row("外偏差报警值", EditBox(1782))
        .Row("内偏差报警值", EditBox(1783))
        .Row("断线报警功能", DropList(1778, kOffOn))
        .Row("断线报警输出", DropList(1779, kOffOn));

    // Control settings of the loop shown.
    DlgLayout ctl(t, 246, 7);
    ctl.labelWidth = 44;
    ctl.controlWidth = 60;
    ctl.Row("控制功能", DropList(1729, kOffOn))
        .Row("控制类型", DropList(1668, {"温度控制", "经典控制"}))
        .Row("作用方式", DropList(1661, {"正作用", "反作用"}))
        .Row("输出类型", DropList(1662, {"PWM", "模拟量"}))
        .Row("输出周期", EditBox(1663))
        .Row("输出下限", EditBox(1664))
        .Row("输出上限", EditBox(1665))
        .Row("抑制系数", EditBox(1666))
        .Row("设定值", EditBox(1587))
        .Row("比例带", EditBox(1588))
        .Row("积分时间", EditBox(1589))
        .Row("微分时间", EditBox(1590));

    // Board-wide values.
    DlgLayout board(t, 370, 7);
    board.labelWidth = 100;
    board.controlWidth = 60;
    board.Row("超高报警回差", EditBox(1775))
        .Row("上热箱超高报警值", EditBox(1774))
        .Row("下热箱超高报警值", EditBox(1777))
        .Row("第13,14回路偏差报警值", EditBox(1780))
        .Row("第13,14回路偏差报警输出", DropList(1781, kOffOn))
        .Row("继电器动作", DropList(1776, kOffOn))
        .Line({Label("IP地址前3字节").At(0, 0, 100, 8), EditBox(1667).At(0, 0, 20, 12), EditBox(1674).At(0, 0, 20, 12),
               EditBox(1675).At(0, 0, 20, 12)});

    // The loop's alarms: four measurement alarms and four control alarms, one column each.
    DlgLayout alarms(t, 7, 207);
    DlgGrid meas;
    meas.rows = 4;
    meas.cols = 4;
    meas.cellWidth = 50;
    meas.rowLabelWidth = 36;
    meas.columnTitles = {"下下限", "下限", "上限", "上上限"};
    meas.rowLabels = {"报警功能", "报警输出", "报警值", "报警回差"};
    meas.cell = [](int r, int c) {
        switch (r) {
        case 0: return DropList(1730 + 2 * c, kOffOn);
        case 1: return DropList(1731 + 2 * c, kOffOn);
        case 2: return EditBox(1738 + c);
        default: return EditBox(1742 + c);
        }
    };
    alarms.BeginGroup("测量报警").Grid(meas).EndGroup();
    in.Fit();
    ctl.Fit();
    board.Fit();

    DlgGrid ctrl;
    ctrl.rows = 5;
    ctrl.cols = 4;
    ctrl.cellWidth = 50;
    ctrl.rowLabelWidth = 36;
    ctrl.columnTitles = {"报警1", "报警2", "报警3", "报警4"};
    ctrl.rowLabels = {"报警功能", "报警输出", "报警值", "报警回差", "报警类型"};
    ctrl.cell = [](int r, int c) {
        switch (r) {
        case 0: return DropList(1746 + 2 * c, kOffOn);
        case 1: return DropList(1747 + 2 * c, kOffOn);
        case 2: return EditBox(1754 + c);
        case 3: return EditBox(1758 + c);
        default:
            return DropList(1770 + c, {"偏差内", "偏差外", "下偏差", "上偏差", "输出下限", "输出上限", "曲线停止", "环路断线"});
        }
    };
    alarms.Fit();
    DlgLayout(t, 290, 207).BeginGroup("控制报警").Grid(ctrl).EndGroup().Fit();

    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
