/*
 * Builds the curve page's dialog from the field descriptions it is handed: field names and
 * controls come from f, while places and sizes are set here. The loop buttons go in first, then
 * the head lines, three segment grids side by side and the read and write buttons, with Fit called
 * last.
 */
#include "pages/controller/loopcurvepage.h"

#include "pages/common/pagefields.h"
#include "pages/common/segmentctrls.h"
#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

// The head rows name the fields of the curve shown without the loop.
DlgTemplate CLoopCurvePage::Template(const CPageFields& f, int loops, bool hysteresis) {
    DlgTemplate t;
    t.caption = "设定曲线";
    AddLoopButtons(t, loops);
    auto label = [&f](int ctrl) { return Label(f.Name(ctrl)).At(0, 0, 36, 8); };
    auto edit = [&f](int ctrl) { return f.Control(ctrl).At(0, 0, 44, 12); };
    auto list = [&f](int ctrl) { return f.Control(ctrl).At(0, 0, 60, 80); };
    DlgLayout head(t, 57, 21);
    head.Line({label(kPowerOnId), list(kPowerOnId), label(kTimeUnitId), list(kTimeUnitId)});
    std::vector<DlgControl> second = {label(kStartSegmentId), edit(kStartSegmentId), label(kLoopSegmentId), edit(kLoopSegmentId)};
    if (hysteresis) {
        second.push_back(label(kHysteresisId));
        second.push_back(edit(kHysteresisId));
    }
    head.Line(second);
    // Allows 16 units for each of the two head lines and 6 more below them, so the grids start at
    // y 59.
    const int top = 21 + 2 * 16 + 6;
    constexpr int kRows = CLoopCurve::kSegments / 3;
    for (int col = 0; col < 3; ++col) {
        DlgGrid g;
        g.rows = kRows;
        g.cols = 2;
        g.cellWidth = 44;
        g.cellHeight = 12;
        g.rowLabelWidth = 12;
        g.columnTitles = {f.Name(SegmentSvCtrl(0)), f.Name(SegmentTimeCtrl(0))};
        // Segments run down a column before moving right: with 12 rows, column 1 starts at index
        // 12 and is labelled 13 to 24.
        const int first = col * kRows;
        for (int r = 0; r < kRows; ++r) g.rowLabels.push_back(CString::Formatted("%d", first + r + 1));
        // first is captured by value because it differs for each column.
        g.cell = [&f, first](int r, int c) { return f.Control(c == 0 ? SegmentSvCtrl(first + r) : SegmentTimeCtrl(first + r)); };
        DlgLayout(t, 57 + col * 116, top).Grid(g);
    }
    DlgLayout buttons(t, 57, top + 12 + kRows * 14 + 8);
    buttons.Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40);
    buttons.Fit();
    return t;
}
