#include "pages/flow/llv16meterdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name.
DlgTemplate CLLV16MeterDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "装置参数";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 110;
    NameRows(l, f, {1606, 1631, 1632, 1607, 1608, 1609, 1610, 1611, 1612, 1613, 1614});
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid([&f](int r, int c) { return f.Control(1615 + 2 * r + c); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
