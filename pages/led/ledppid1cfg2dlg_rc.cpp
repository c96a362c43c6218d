/*
 * Lays out the second menu in three columns: the measuring signal, then the second input with the
 * valve and control output, then the retransmission output with the functions, alarms and link.
 * Labels come from the field description, so only ids and widths are set here.
 */
#include "pages/led/ledppid1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 56;
    l.controlWidth = 66;
    const int w = l.labelWidth;
    LedMeasureRows(l.BeginGroup("测量信号"), 66, f).EndGroup();
    l.NextColumn(8);
    LedProgramSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    // The valve rows need wider labels. The width goes back to w afterwards, so that the percent
    // lines, which are passed w, and the plain rows of the next group line up.
    l.labelWidth = 64;
    LedValveRows(l.BeginGroup("阀门参数"), 66, f).EndGroup();
    l.labelWidth = w;
    // The outputs' rows name their fields without the output: the group's caption names it.
    l.BeginGroup("控制输出")
        .Line(LedPercentLine(f.Name(kOutputLowId), w, 66, kOutputLowId))
        .Line(LedPercentLine(f.Name(kOutputHighId), w, 66, kOutputHighId))
        .Row(f.Named(kOutput1ZeroId))
        .Row(f.Named(kOutput1SpanId))
        .EndGroup();
    l.NextColumn(8);
    l.BeginGroup("变送输出")
        .Row(f.Named(kOutput2ZeroId))
        .Row(f.Named(kOutput2SpanId))
        .Row(f.Field(kRetransLowId))
        .Row(f.Field(kRetransHighId))
        .EndGroup()
        .BeginGroup("调节器功能");
    FieldRows(l, f, {kPostId, kActionId, kOutputModeId, kPidtypeId, kControlTypeId});
    l.EndGroup();
    // These rows stand below the group, which has just been closed.
    FieldRows(l, f, {kPidDisplayId, kAlarmType1Id, kAlarmType2Id, kAlarmType3Id, kAlarmType4Id});
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
