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
    l.Row("测量装置", f.Control(1606))
        .Row("流出系数", f.Control(1631))
        .Row("膨胀系数", f.Control(1632))
        .Row("管道材质", f.Control(1607))
        .Row("节流材质", f.Control(1608))
        .Row("管道口径", f.Control(1609))
        .Row("节流内径", f.Control(1610))
        .Row("管道膨系", f.Control(1611))
        .Row("节流膨系", f.Control(1612))
        .Row("开方类型", f.Control(1613))
        .Row("系数段数", f.Control(1614));
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid([&f](int r, int c) { return f.Control(1615 + 2 * r + c); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
