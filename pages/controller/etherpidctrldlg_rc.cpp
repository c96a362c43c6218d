#include "pages/controller/etherpidctrldlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// The rows name the loop's fields without the loop ("信号类型"), the alarm columns the alarm inside
// the loop ("下下限", "报警1"); the board-wide rows are the fields' own labels.
DlgTemplate CEtherPIDCtrlDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制参数";

    // The loop shown and the loop buttons, two columns of seven, at the left.
    t.controls.push_back(Label("控制回路：").At(7, 9, 40, 8));
    t.controls.push_back(Label(f.Item(kSignalTypeId), kLoopHeadingId).At(49, 9, 40, 8));
    for (int k = 0; k < 14; ++k)
        t.controls.push_back(
            PushButton(kLoopButton[k], CString::Formatted("回路%d", k + 1)).At(7 + 44 * (k / 7), 23 + 18 * (k % 7), 40, 14));

    // Input settings of the loop shown.
    DlgLayout in(t, 104, 7);
    in.labelWidth = 52;
    in.controlWidth = 60;
    for (int id : {kSignalTypeId, kDecimalsId, kRangeLowId, kRangeHighId, kFilterId, kCutoffId}) in.Row(f.Named(id));
    const int unitX = t.controls.back().x + t.controls.back().cx + 2;
    const int unitY = t.controls.back().y + 2;
    t.controls.push_back(Label("％").At(unitX, unitY, 10, 8));
    for (int id : {kShiftRatioId, kZeroShiftId, kOuterDevAlarmId, kInnerDevAlarmId, kBreakAlmFunctionId,
                   kBreakAlmOutputId})
        in.Row(f.Named(id));

    // Control settings of the loop shown.
    DlgLayout ctl(t, 246, 7);
    ctl.labelWidth = 44;
    ctl.controlWidth = 60;
    for (int id : {kCtrlFunctionId, kCtrlTypeId, kActionId, kOutputTypeId, kOutputPeriodId, kOutputLowId, kOutputHighId,
                   kSuppressionId, kSetValueId, kPropBandId, kIntegralTimeId, kDerivativeTimeId})
        ctl.Row(f.Named(id));

    // Board-wide values.
    DlgLayout board(t, 370, 7);
    board.labelWidth = 100;
    board.controlWidth = 60;
    for (int id : {kOverHighHystId, kHotBoxUpperAlarmId, kHotBoxLowerAlarmId, kDev1314ValueId, kDev1314OutputId,
                   kRelayActionId})
        board.Row(f.Field(id));
    board.Line({Label(f.Label(kIpByteId[0])).At(0, 0, 100, 8), f.Control(kIpByteId[0]).At(0, 0, 20, 12),
               f.Control(kIpByteId[1]).At(0, 0, 20, 12), f.Control(kIpByteId[2]).At(0, 0, 20, 12)});

    // The loop's alarms: four measurement alarms and four control alarms, one column each.
    DlgLayout alarms(t, 7, 207);
    DlgGrid meas;
    meas.rows = 4;
    meas.cols = 4;
    meas.cellWidth = 50;
    meas.rowLabelWidth = 36;
    static const int* const kMeasRows[] = {kMeasAlmFunctionId, kMeasAlmOutputId, kMeasAlmValueId, kMeasAlmHystId};
    for (int c = 0; c < meas.cols; ++c) meas.columnTitles.push_back(f.InnerItem(kMeasAlmValueId[c]));
    for (const int* row : kMeasRows) meas.rowLabels.push_back(f.Name(row[0]));
    meas.cell = [&f](int r, int c) { return f.Control(kMeasRows[r][c]); };
    alarms.BeginGroup("测量报警").Grid(meas).EndGroup();
    in.Fit();
    ctl.Fit();
    board.Fit();

    DlgGrid ctrl;
    ctrl.rows = 5;
    ctrl.cols = 4;
    ctrl.cellWidth = 50;
    ctrl.rowLabelWidth = 36;
    static const int* const kCtrlRows[] = {kAlmFunctionId, kAlmOutputId, kAlmValueId, kAlmHystId, kAlmTypeId};
    for (int c = 0; c < ctrl.cols; ++c) ctrl.columnTitles.push_back(f.InnerItem(kAlmFunctionId[c]));
    for (const int* row : kCtrlRows) ctrl.rowLabels.push_back(f.Name(row[0]));
    ctrl.cell = [&f](int r, int c) { return f.Control(kCtrlRows[r][c]); };
    alarms.Fit();
    DlgLayout(t, 290, 207).BeginGroup("控制报警").Grid(ctrl).EndGroup().Fit();

    AddReadWriteButtons(t, 20);
    return t;
}
