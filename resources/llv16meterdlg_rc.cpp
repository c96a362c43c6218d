/*
 * Builds template 349, the metering device page: the flow buttons on top, a column of device and
 * pipe settings, and beside it a group with the grid of meter coefficients.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16meterdlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16MeterDlgTemplate() {
    using Page = CLLV16MeterDlg;
    DlgTemplate t;
    t.id = 349;
    t.caption = "装置参数";
    std::vector<CString> segments;
    // The list starts at one segment, so the selected index is the number of segments less one.
    for (int s = 1; s <= CLLV16MeterFlow::kSegments; ++s) segments.push_back(CString::Formatted("%d段", s));
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 110;
    l.Row("测量装置", DropList(1606, Page::kDevices.Items()))
        .Row("流出系数", EditBox(1631))
        .Row("膨胀系数", EditBox(1632))
        .Row("管道材质", DropList(1607, Page::kMaterials.Items()))
        .Row("节流材质", DropList(1608, Page::kMaterials.Items()))
        .Row("管道口径", EditBox(1609))
        .Row("节流内径", EditBox(1610))
        .Row("管道膨系", EditBox(1611))
        .Row("节流膨系", EditBox(1612))
        .Row("开方类型", DropList(1613, Page::kRootModes.Items()))
        .Row("系数段数", DropList(1614, segments));
    // The ids run row by row, two to a segment: row 0 has 1615 and 1616, row 7 has 1629 and 1630.
    // The next id, 1631, is already the discharge coefficient's edit, so a ninth row would collide
    // with it.
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid([](int r, int c) { return EditBox(1615 + 2 * r + c); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
