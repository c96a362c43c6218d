/*
 * Builds a two-column dialog: the single values stand in the first column, the coefficient
 * segments as a grid in the second. Labels and controls come from the field description f, so the
 * order of rows here affects only the screen.
 */
#include "pages/flow/mfmeterdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfMeterDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "装置参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 110;
    l.Row(f.Field(kMetertypeId))
        .Row(f.Field(kPipeMaterialId))
        .Row(f.Field(kOrificeMaterialId))
        .Row(f.Field(kPipeBoreId))
        .Row(f.Field(kOrificeBoreId))
        .Row(f.Field(kPipeExpansionId))
        .Row(f.Field(kOrificeExpansionId))
        .Row(f.Field(kKnumId))
        .Row(f.Field(kKftypeId));
    // The grid asks for a control by segment and column: s = 2 with c = 0 gives kQmaxCtrl[2], with
    // c = 1 kKCtrl[2].
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid(f, [](int s, int c) { return c == 0 ? kQmaxCtrl[s] : kKCtrl[s]; }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
