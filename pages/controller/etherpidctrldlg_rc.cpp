#include "pages/controller/etherpidctrldlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// The rows name the loop's fields without the loop ("信号类型"); the board-wide rows are the
// fields' own labels.
DlgTemplate CEtherPIDCtrlDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制参数";

    // The loop shown and the loop buttons, two columns of seven, at the left.
    t.controls.push_back(Label("控制回路：").At(7, 9, 40, 8));
    t.controls.push_back(Label("回路1", 1658).At(49, 9, 40, 8));
    for (int k = 0; k < 14; ++k)
        t.controls.push_back(
            PushButton(kLoopButton[k], CString::Formatted("回路%d", k + 1)).At(7 + 44 * (k / 7), 23 + 18 * (k % 7), 40, 14));

    // Input settings of the loop shown.
    DlgLayout in(t, 104, 7);
    in.labelWidth = 52;
    in.controlWidth = 60;
    in.Row(f.Named(1762))
        .Row(f.Named(1763))
        .Row(f.Named(1764))
        .Row(f.Named(1765))
        .Row(f.Named(1766))
        .Row(f.Named(1767));
    const int unitX = t.controls.back().x + t.controls.back().cx + 2;
    const int unitY = t.controls.back().y + 2;
    t.controls.push_back(Label("％").At(unitX, unitY, 10, 8));
    in.Row(f.Named(1769))
        .Row(f.Named(1768))
        .Row(f.Named(1782))
        .Row(f.Named(1783))
        .Row("断线报警功能", f.Control(1778))
        .Row("断线报警输出", f.Control(1779));

    // Control settings of the loop shown.
    DlgLayout ctl(t, 246, 7);
    ctl.labelWidth = 44;
    ctl.controlWidth = 60;
    ctl.Row("控制功能", f.Control(1729))
        .Row(f.Named(1668))
        .Row(f.Named(1661))
        .Row(f.Named(1662))
        .Row(f.Named(1663))
        .Row(f.Named(1664))
        .Row(f.Named(1665))
        .Row(f.Named(1666))
        .Row(f.Named(1587))
        .Row(f.Named(1588))
        .Row(f.Named(1589))
        .Row(f.Named(1590));

    // Board-wide values.
    DlgLayout board(t, 370, 7);
    board.labelWidth = 100;
    board.controlWidth = 60;
    board.Row(f.Field(1775))
        .Row(f.Field(1774))
        .Row(f.Field(1777))
        .Row(f.Field(1780))
        .Row(f.Field(1781))
        .Row(f.Field(1776))
        .Line({Label(f.Label(1667)).At(0, 0, 100, 8), f.Control(1667).At(0, 0, 20, 12), f.Control(1674).At(0, 0, 20, 12),
               f.Control(1675).At(0, 0, 20, 12)});

    // The loop's alarms: four measurement alarms and four control alarms, one column each.
    DlgLayout alarms(t, 7, 207);
    DlgGrid meas;
    meas.rows = 4;
    meas.cols = 4;
    meas.cellWidth = 50;
    meas.rowLabelWidth = 36;
    meas.columnTitles = {"下下限", "下限", "上限", "上上限"};
    meas.rowLabels = {"报警功能", "报警输出", "报警值", "报警回差"};
    meas.cell = [&f](int r, int c) {
        switch (r) {
        case 0: return f.Control(1730 + 2 * c);
        case 1: return f.Control(1731 + 2 * c);
        case 2: return f.Control(1738 + c);
        default: return f.Control(1742 + c);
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
    ctrl.rowLabels = {f.Name(1746), f.Name(1747), f.Name(1754), f.Name(1758), f.Name(1770)};
    ctrl.cell = [&f](int r, int c) {
        switch (r) {
        case 0: return f.Control(1746 + 2 * c);
        case 1: return f.Control(1747 + 2 * c);
        case 2: return f.Control(1754 + c);
        case 3: return f.Control(1758 + c);
        default: return f.Control(1770 + c);
        }
    };
    alarms.Fit();
    DlgLayout(t, 290, 207).BeginGroup("控制报警").Grid(ctrl).EndGroup().Fit();

    AddReadWriteButtons(t, 20);
    return t;
}
