/*
 * Arranges the second menu in three columns: channel groups 0 and 1, then channel 2 with the
 * outputs, then compensation, alarms, totals and the link rows. The label width changes from
 * column to column, so each assignment has to come before the rows it is meant for.
 */
#include "pages/led/ledllcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedLLCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 44;
    l.controlWidth = 70;
    LedMeterChannelGroup(l, f, 0);
    LedMeterChannelGroup(l, f, 1);
    l.NextColumn(8);
    l.labelWidth = 56;
    LedMeterChannelGroup(l, f, 2);
    LedMeterOutputGroup(l, f);
    l.NextColumn(10);
    l.labelWidth = 68;
    l.Skip(4);
    // The formula models are numbered by the meter's compensation tables: the template makes them.
    l.Row(f.Label(kComputeTypeId), DropList(kComputeTypeId, LedMeterFormulaModels(28)));
    for (int id : {kCompensationId, kMassOrVolumeId, kAtmosphereId}) l.Row(f.Field(id));
    // The literals 68 and 70 repeat this column's label and control widths and must change
    // together with them.
    l.Line(LedPercentLine(f, kCutoffId, 68, 70));
    for (int id : {kAlarmType1Id, kAlarmType2Id, kFlowUnitId, kFlowTimeUnitId, kFlowPointId, kFlowSumPointId,
                   kHeatUnitId, kHeatTimeUnitId, kHeatPointId, kHeatSumPointId, kFilterId})
        l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
