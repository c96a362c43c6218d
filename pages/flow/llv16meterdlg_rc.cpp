#include "pages/flow/llv16meterdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name ("流量1测量装置" shows as "测量装置").
DlgTemplate CLLV16MeterDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "装置参数";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 110;
    l.Row(f.Name(1606), f.Control(1606))
        .Row(f.Name(1631), f.Control(1631))
        .Row(f.Name(1632), f.Control(1632))
        .Row(f.Name(1607), f.Control(1607))
        .Row(f.Name(1608), f.Control(1608))
        .Row(f.Name(1609), f.Control(1609))
        .Row(f.Name(1610), f.Control(1610))
        .Row(f.Name(1611), f.Control(1611))
        .Row(f.Name(1612), f.Control(1612))
        .Row(f.Name(1613), f.Control(1613))
        .Row(f.Name(1614), f.Control(1614));
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid([&f](int r, int c) { return f.Control(1615 + 2 * r + c); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
