/*
 * Lays out two columns, the ten measuring, unit and range fields on the left and a group with the
 * segment count and coefficients on the right.
 */
#include "pages/controller/bq60compdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate BQ60CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.controlWidth = 90;
    // This is the order on screen, not the register order: the square-root mode, register 151,
    // comes third.
    for (int id : {kDeviceId, kMediumId, kRootModeId, kStdDensityId, kWorkDensityId, kAtmosphereId, kFlowUnitId,
                   kFlowRangeId, kHeatUnitId, kHeatRangeId})
        l.Row(f.Field(id));
    l.NextColumn(14).BeginGroup("仪表系数").Row(f.Field(kSegmentCountId));
    for (int k = 0; k < kSegments; ++k) l.Row(f.Field(kFirstCoefEdit + k));
    l.EndGroup().Fit();
    LedReadWriteButtons(t);
    return t;
}
