/*
 * Builds the input pages' template from a table of control functions: each function is a row, and
 * its argument picks the column. Titles and labels come from the field descriptions, so they
 * follow the names given in DescribeExchange. The layout writes into the template as it goes,
 * which lets the code find a placed control and set a label beside it.
 */
#include "pages/common/pagefields.h"
#include "pages/led/xjaipage.h"
#include "platform/dlglayout.h"

template <int N>
DlgTemplate CXjAiPage<N>::GridTemplate(const CPageFields& f, const char* caption,
                                       const std::vector<XjGridRow>& alarms) {
    // Rows stand in register order, 43 to 64; the first one also supplies the column titles.
    const std::vector<XjGridRow> rows = {
        {&EnableCtrl}, {&SignalCtrl}, {&PointCtrl}, {&UnitCtrl},  {&AlgCtrl},
        {&FilterCtrl}, {&BrkdisCtrl}, {&PbCtrl},    {&PkCtrl},    {&GalowCtrl},
        {&GahighCtrl}, {&LowCtrl},    {&RangeCtrl}, {&AokCtrl},   {&CutoffCtrl},
    };

    DlgTemplate t;
    t.caption = caption;
    DlgLayout l(t);
    // The alarm rows sit in a group: their labels are narrower by its inset, so that their
    // columns stand under the channel columns.
    auto grid = [&f](const std::vector<XjGridRow>& r, bool titles, int inset) {
        DlgGrid g;
        g.cols = N;
        g.rows = static_cast<int>(r.size());
        g.cellWidth = 44;
        g.cellHeight = 12;
        g.rowLabelWidth = 52 - inset;
        if (titles)
            for (int k = 0; k < N; ++k) g.columnTitles.push_back(f.Item(r[0].ctrl(k)));  // the channel
        for (const XjGridRow& row : r) g.rowLabels.push_back(f.Name(row.ctrl(0)));
        // The cell function keeps references to f and r, so the row vector passed in must outlive
        // the Grid call that uses it.
        g.cell = [&f, &r](int row, int k) { return f.Control(r[static_cast<size_t>(row)].ctrl(k)); };
        return g;
    };
    l.Grid(grid(rows, true, 0));
    // "％" beside the last cut-off edit.
    for (const DlgControl& c : t.controls)
        if (c.id == CutoffCtrl(N - 1)) {
            // The position is computed before push_back, which may move the vector and leave c
            // dangling; the loop must therefore end at once. With eight columns the id sought is
            // 1196 + 12 + 13 * 6 = 1286.
            t.controls.push_back(Label("％").At(c.x + c.cx + 2, c.y + 2, 10, 8));
            break;
        }
    if (!alarms.empty()) l.BeginGroup("统一报警分别设定报警值").Grid(grid(alarms, false, DlgLayout::kGroupInset)).EndGroup();
    l.Skip(4)
        .Line({PushButton(kReadButton, "读取").At(0, 0, 50, 14), PushButton(kWriteButton, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}

// The body is visible only in this source, so each column count in use needs its own instantiation
// here.
template DlgTemplate CXjAiPage<4>::GridTemplate(const CPageFields&, const char*, const std::vector<XjGridRow>&);
template DlgTemplate CXjAiPage<8>::GridTemplate(const CPageFields&, const char*, const std::vector<XjGridRow>&);
