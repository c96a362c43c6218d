/*
 * Builds a flow input page as a grid of channels by fields. A list of Row values decides which
 * rows appear and in what order, and both the row labels and the cell function read it, so a label
 * stays with its control when the bar-graph rows are left out.
 */
#include "resources/flow3aigrid.h"

#include <vector>

#include "pages/flow/flow3aipage.h"
#include "platform/dlglayout.h"

DlgTemplate Flow3AiTemplate(UINT id, const CListTable& (*signals)(int), const CListTable& (*units)(int),
                            bool barGraph) {
    using P = CFlow3AiPage;
    // The values index kLabels, so the enumerators and the label strings must keep the same order.
    enum Row { kSignal, kUnit, kFilter, kPoint, kLow, kRange, kB, kK, kBangLow, kBangRange, kCutoff };
    std::vector<Row> rows = {kSignal, kUnit, kFilter, kPoint, kLow, kRange, kB, kK};
    if (barGraph) {
        rows.push_back(kBangLow);
        rows.push_back(kBangRange);
    }
    // Added after the optional rows so that it is last with or without them.
    rows.push_back(kCutoff);
    static const char* const kLabels[] = {"信号类型", "单位",     "滤波系数", "量程小数点", "测量量程下限", "测量量程上限",
                                          "迁移零点", "迁移比例", "棒图下限", "棒图上限",   "小信号切除"};
    DlgTemplate t;
    t.id = id;
    t.caption = "输入参数";
    DlgGrid g;
    g.rows = static_cast<int>(rows.size());
    g.cols = P::kChannels;
    g.cellWidth = 70;
    g.rowLabelWidth = 56;
    g.columnTitles = {"通道1", "通道2", "通道3"};
    for (Row r : rows) g.rowLabels.push_back(kLabels[r]);
    // r is a position in rows, not a Row value: without the bar graph, r = 8 is kCutoff, whose
    // value is 10. rows is captured by reference, so the function may be called only while this
    // one is running.
    g.cell = [&rows, signals, units](int r, int ch) -> DlgControl {
        switch (rows[static_cast<size_t>(r)]) {
        case kSignal: return DropList(P::kSignalCtrl[ch], signals(ch).Items());
        case kUnit: return DropList(P::kUnitCtrl[ch], units(ch).Items());
        case kFilter: return EditBox(P::kFilterCtrl[ch]);
        case kPoint: return DropList(P::kPointCtrl[ch], P::PointList().Items());
        case kLow: return EditBox(P::kLowCtrl[ch]);
        case kRange: return EditBox(P::kRangeCtrl[ch]);
        case kB: return EditBox(P::kBCtrl[ch]);
        case kK: return EditBox(P::kKCtrl[ch]);
        case kBangLow: return EditBox(P::kBangLowCtrl[ch]);
        case kBangRange: return EditBox(P::kBangRangeCtrl[ch]);
        // Reached for kCutoff, the one Row value without a case of its own.
        default: return EditBox(P::kCutoffCtrl[ch]);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1023, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
