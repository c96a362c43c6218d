/*
 * Lays out the alarm and output groups in two columns with the read and write buttons beneath.
 * Labels, lists and controls come from the page description through f, so only captions, sizes and
 * order are decided here.
 */
#include "pages/flow/mfcalmdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcAlmDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警、变送";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    // Each group is titled by what its input channel's label names it under.
    l.BeginGroup(f.Item(kAlarmChannelId))
        .Row(f.Named(kAlarmChannelId))
        .Row(f.Field(kAlarmTypeId))
        .Row(f.Field(kAlarmValueId))
        .Row(f.Field(kAlarmBandId))
        .EndGroup();
    l.NextColumn()
        .BeginGroup(f.Item(kOutputChannelId))
        .Row(f.Named(kOutputChannelId))
        .Row(f.Field(kOutputTypeId))
        .Row(f.Field(kOutputLowId))
        .Row(f.Field(kOutputRangeId))
        .EndGroup()
        .Fit();
    // This layout starts at t.cy, so it has to be built after Fit has closed the two columns.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
