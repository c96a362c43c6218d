/*
 * Lays out the second menu in three columns, taking labels and lists from the field descriptions.
 * Groups fill the first two columns, and loose rows for setpoint, alarms, limits, link and output
 * shifts fill the third. Widths set on the layout change between groups, so the order of these
 * statements matters.
 */
#include "pages/led/ledpid1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPid1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f).Row(f.Field(kGzlow1Id)).Row(f.Field(kGzhigh1Id)).EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能");
    FieldRows(l, f, {kHcmodeId, kOutputModeId, kOutmode2Id, kPgainId, kControlTypeId});
    l.EndGroup();
    LedValveRows(l.BeginGroup("阀门参数"), 70, f).EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4);
    FieldRows(l, f, {kSVId, kAlarmType1Id, kAlarmType2Id, kAlarmType3Id, kAlarmType4Id, kActionId, kPotypeId});
    // The percent lines are given the 64 and 70 that the layout uses here, so a change of width
    // has to be made in both places. The display list gets its label on a row of its own, above a
    // wider control.
    l.Line(LedPercentLine(f, kOutputLowId, 64, 70))
        .Line(LedPercentLine(f, kOutputHighId, 64, 70))
        .Row(f.Field(kMandbandId))
        .Row(Label(f.Label(kPidDisplayId) + "：").At(0, 0, 138, 8))
        .Row(f.Control(kPidDisplayId).At(0, 0, 138, 100));
    LedLinkRows(l, f);
    FieldRows(l, f, {kOutput1ZeroId, kOutput1SpanId, kOutput2ZeroId, kOutput2SpanId, kRetransLowId, kRetransHighId});
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
