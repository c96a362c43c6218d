/*
 * Lays out the quantity and valve groups in the left column and the presets in the right, with the
 * read and write buttons below.
 */
#include "pages/flow/mfcqualitydlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcQualityDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "定量、阀泵、常用";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 70;
    l.BeginGroup("定量")
        .Row(f.Field(kQuantityUnitId))
        .Row(f.Field(kQuantityId))
        .Row(f.Field(kBatchesId))
        .Row(f.Field(kIntervalId))
        .EndGroup()
        .BeginGroup("阀泵")
        .Row(f.Field(kValvesId))
        .Row(f.Field(kBigAdvanceId))
        .Row(f.Field(kSmallAdvanceId))
        .Row(f.Field(kPumpAdvanceId))
        .Row(f.Field(kPumpDelayId))
        .EndGroup();
    // The group stays open across the loop so that the eight preset rows join the count row.
    l.NextColumn().BeginGroup("常用").Row(f.Field(kPresetCountId));
    for (int i = 0; i < kPresets; ++i) l.Row(f.Field(kPresetCtrl[i]));
    l.EndGroup().Fit();
    // Needs the final t.cy, so it comes after Fit.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
