/*
 * Lays out the second menu in three columns: link, alarm, compensation and totalling settings; the
 * two temperature channels; the flow channel with the outputs. The widths set on the layout apply
 * to the rows placed after them, so the order of assignments and rows matters.
 */
#include "pages/led/ledrlcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRLCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 68;
    l.controlWidth = 70;
    LedLinkRows(l, f).Row(f.Field(kAlarmType1Id)).Row(f.Field(kAlarmType2Id));
    // The formula models are numbered by the meter's compensation tables: the template makes them.
    l.Row(f.Label(kComputeTypeId), DropList(kComputeTypeId, LedMeterFormulaModels(4)));
    for (int id : {kFlowTimeUnitId, kFlowSumPointId, kFlowPointId, kHeatTimeUnitId, kHeatSumPointId, kHeatPointId,
                   kCompensationId, kFilterId})
        l.Row(f.Field(id));
    // The percent line is given its widths explicitly; 68 and 70 repeat labelWidth and
    // controlWidth above and must follow them to stay aligned with the other rows.
    l.Line(LedPercentLine(f, kCutoffId, 68, 70));
    for (int id : {kAtmosphereId, kFlowUnitId, kHeatUnitId}) l.Row(f.Field(id));
    l.NextColumn(10);
    // Only the label width narrows for the channel groups; controlWidth stays 70 in all columns.
    l.labelWidth = 44;
    LedMeterChannelGroup(l, f, 0);
    LedMeterChannelGroup(l, f, 1);
    l.NextColumn(8);
    l.labelWidth = 56;
    LedMeterChannelGroup(l, f, 2);
    LedMeterOutputGroup(l, f);
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
