/*
 * Lays out the meter page in two parts: the device fields in the first column, the segment
 * coefficients as a grid in the second. Labels and control kinds come from the fields in f, so a
 * control id listed here needs a field in Describe.
 */
#include "pages/flow/llv16meterdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name.
DlgTemplate CLLV16MeterDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "装置参数";
    DlgLayout l(t, 7, AddFlowButtons(t, f.OuterItem(kDeviceId)));
    l.labelWidth = 40;
    l.controlWidth = 110;
    NameRows(l, f,
             {kDeviceId, kDischargeId, kExpansionId, kMaterialId, kOrificeMaterialId, kPipeBoreId, kOrificeBoreId,
              kPipeExpansionId, kOrificeExpansionId, kRootModeId, kSegmentCountId});
    // The lambda gives each grid cell its control: column 0 the segment's limit, the other its
    // coefficient.
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid(f, [](int s, int c) { return c == 0 ? SegmentMaxControl(s) : SegmentKControl(s); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
