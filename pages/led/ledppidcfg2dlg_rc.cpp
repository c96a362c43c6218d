/*
 * Lays out the second menu in three columns: measuring signal, then both outputs and the alarm
 * types, then functions and link. Labels come from the field description.
 */
#include "pages/led/ledppidcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPidCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    // The percent lines take their widths as arguments and not from the layout, so w and 70 must
    // equal its label and control widths for the columns to line up.
    const int w = l.labelWidth;
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f).EndGroup();
    l.NextColumn(8);
    // The outputs' rows name their fields without the output: the group's caption names it.
    l.BeginGroup("控制输出")
        .Line(LedPercentLine(f.Name(kOutputLowId), w, 70, kOutputLowId))
        .Line(LedPercentLine(f.Name(kOutputHighId), w, 70, kOutputHighId))
        .Row(f.Named(kOutput1ZeroId))
        .Row(f.Named(kOutput1SpanId))
        .EndGroup()
        .BeginGroup("变送输出")
        .Row(f.Named(kOutput2ZeroId))
        .Row(f.Named(kOutput2SpanId))
        .Row(f.Field(kRetransLowId))
        .Row(f.Field(kRetransHighId))
        .EndGroup();
    FieldRows(l, f, {kAlarmType1Id, kAlarmType2Id, kAlarmType3Id, kAlarmType4Id});
    // The remaining functions stand as plain rows without a group.
    l.NextColumn(8);
    FieldRows(l, f, {kPostId, kActionId, kOutputModeId, kPidDisplayId, kPidtypeId, kControlTypeId});
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
