/*
 * Lays out the second menu in three columns, with labels and lists taken from the field
 * descriptions. Measuring input and control output share the first column; the second input,
 * controller, valve and retransmission groups form the second. The third holds loose rows and the
 * link settings, after which the buttons are added to the template itself.
 */
#include "pages/led/ledpidcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPidCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    // The percent lines below are passed the same 56 and 70, so these widths have to be changed
    // together.
    l.labelWidth = 56;
    l.controlWidth = 70;
    // The outputs' rows name their fields without the output: the group's caption names it.
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f)
        .Row(f.Field(kGzlow1Id))
        .Row(f.Field(kGzhigh1Id))
        .EndGroup()
        .BeginGroup("控制输出")
        .Line(LedPercentLine(f, kOutputLowId, 56, 70))
        .Line(LedPercentLine(f, kOutputHighId, 56, 70))
        .Row(f.Named(kOutput1ZeroId))
        .Row(f.Named(kOutput1SpanId))
        .EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能")
        .Row(f.Field(kOutputModeId))
        .Row(f.Field(kControlTypeId))
        .EndGroup()
        .BeginGroup("阀门参数")
        .Row(f.Field(kVtypeId));
    // Continues the valve group opened above, after its valve type row, and closes it.
    LedValveRows(l, 70, f).EndGroup();
    // Back to the narrower labels for this group, since the width stays in force until it is set
    // again.
    l.labelWidth = 56;
    l.BeginGroup("变送输出")
        .Row(f.Named(kOutput2ZeroId))
        .Row(f.Named(kOutput2SpanId))
        .Row(f.Field(kRetransLowId))
        .Row(f.Field(kRetransHighId))
        .EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4);
    FieldRows(l, f, {kSVId, kAlarmType1Id, kAlarmType2Id, kAlarmType3Id, kAlarmType4Id, kActionId, kPidtypeId, kPotypeId});
    // The label stands on its own row, so the list below it can use the full 138 units.
    l.Row(Label(f.Label(kPidDisplayId) + "：").At(0, 0, 138, 8)).Row(f.Control(kPidDisplayId).At(0, 0, 138, 100));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
