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
    l.Row(f.Field(1367))
        .Row(f.Field(1368))
        .Row(f.Field(1369))
        .Row(f.Field(1338))
        .Row(f.Field(1339))
        .Row(f.Field(1345))
        .Row(f.Field(1346))
        .Row(f.Field(1370))
        .Row(f.Field(1372));
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid(f, [](int s, int c) { return c == 0 ? kQmaxCtrl[s] : kKCtrl[s]; }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
