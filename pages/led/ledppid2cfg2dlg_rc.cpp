/*
 * Lays out the second menu in three columns: measuring signal, then second input, valve and
 * outputs, then functions, alarms and link. Rows take their labels from the field description.
 */
#include "pages/led/ledppid2cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid2Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 56;
    l.controlWidth = 66;
    LedMeasureRows(l.BeginGroup("测量信号"), 66, f).EndGroup();
    l.NextColumn(8);
    LedProgramSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    // This width stays in force for the rest of the dialog, so the percent lines below are passed
    // 64 as well to keep their labels in line with the other rows.
    l.labelWidth = 64;
    LedValveRows(l.BeginGroup("阀门参数"), 66, f)
        .EndGroup()
        .Line(LedPercentLine(f, kOutputLowId, 64, 66))
        .Line(LedPercentLine(f, kOutputHighId, 64, 66));
    FieldRows(l, f, {kOutput1ZeroId, kOutput1SpanId, kOutput2ZeroId, kOutput2SpanId, kRetransLowId, kRetransHighId});
    l.NextColumn(8);
    l.BeginGroup("调节器功能");
    FieldRows(l, f, {kHcmodeId, kOutputModeId, kOutmode2Id, kPgainId, kControlTypeId});
    l.EndGroup();
    FieldRows(l, f, {kPostId, kActionId, kPidDisplayId, kAlarmType1Id, kAlarmType2Id});
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
