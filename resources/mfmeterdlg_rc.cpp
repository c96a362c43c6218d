/*
 * Lays out the device page with its general settings on the left and a grid of meter factors per
 * segment on the right. The list entries come from CLLV16MeterDlg, while the id, the segment count
 * and the grid's control ids are the page's own.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16meterdlg.h"
#include "pages/flow/mfmeterdlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfMeterDlgTemplate() {
    using Page = CMfMeterDlg;
    using Lists = CLLV16MeterDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "装置参数";
    std::vector<CString> segments;
    // Entries run from "1段" up to kSegments, so the list grows with the page's constant.
    for (int s = 1; s <= Page::kSegments; ++s) segments.push_back(CString::Formatted("%d段", s));
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 110;
    l.Row("测量装置", DropList(1367, Lists::kDevices.Items()))
        .Row("管道材质", DropList(1368, Lists::kMaterials.Items()))
        .Row("节流材质", DropList(1369, Lists::kMaterials.Items()))
        .Row("管道口径", EditBox(1338))
        .Row("节流内径", EditBox(1339))
        .Row("管道膨系", EditBox(1345))
        .Row("节流膨系", EditBox(1346))
        .Row("系数段数", DropList(1370, segments))
        .Row("开方类型", DropList(1372, Lists::kRootModes.Items()));
    // Column 0 of the grid takes its ids from kQmaxCtrl and the other from kKCtrl, both indexed by
    // the segment row.
    l.NextColumn(14)
        .BeginGroup("仪表系数")
        .Grid(SegmentGrid([](int r, int c) { return EditBox(c == 0 ? Page::kQmaxCtrl[r] : Page::kKCtrl[r]); }))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
