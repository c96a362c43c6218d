/*
 * Builds the grids, link rows and loop buttons that the pages share. The grids and link rows look
 * up their titles and controls in the page's CPageFields by control id, so an id decides both the
 * text and the kind of control. The grid callbacks keep a reference to those fields, which must
 * stay alive while a grid is in use.
 */
#include "resources/bqrows.h"

#include "pages/common/pagefields.h"
#include "pages/controller/bqlists.h"
#include "pages/controller/bqsyspage.h"


// Column titles are read from rows[0], so rows must not be empty when items is above zero. A ctrl
// of 1290 with a step of 2 gives the columns 1290, 1292 and 1294.
DlgGrid BqItemGrid(const CPageFields& f, int items, std::vector<BqItemRow> rows) {
    DlgGrid g;
    g.rows = static_cast<int>(rows.size());
    g.cols = items;
    g.cellWidth = 64;
    g.cellHeight = 14;
    g.rowLabelWidth = 56;
    for (int c = 0; c < items; ++c) g.columnTitles.push_back(f.Item(rows[0].ctrl + rows[0].step * c));
    for (const BqItemRow& r : rows) g.rowLabels.push_back(f.Name(r.ctrl));
    // rows is copied because the returned callback outlives the parameter; f is held by reference
    // and belongs to the caller.
    g.cell = [&f, rows](int r, int c) {
        const BqItemRow& row = rows[static_cast<size_t>(r)];
        return f.Control(row.ctrl + row.step * c);
    };
    return g;
}

// The first pass lays out the inputs, the second the outputs. The id tables have sixteen entries
// per line, so neither count may exceed 16.
void BqTrimGrids(DlgTemplate& t, const CPageFields& f, int inputs, int outputs) {
    DlgLayout l(t);
    for (int side = 0; side < 2; ++side) {
        const bool in = side == 0;
        // ids[0] feeds the left grid column and ids[1] the right, each indexed by channel, which
        // is why the callback swaps its row and column.
        const int(*ids)[16] = in ? kBqKbInputIds : kBqKbOutputIds;
        DlgGrid g;
        g.rows = in ? inputs : outputs;
        g.cols = 2;
        g.cellWidth = 56;
        g.cellHeight = 13;
        g.rowLabelWidth = 44;
        g.columnTitles = {f.Name(ids[0][0]), f.Name(ids[1][0])};
        for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(f.Item(ids[0][r]));  // "输入通道1："
        g.cell = [ids, &f](int r, int c) { return f.Control(ids[c][r]); };
        if (!in) l.NextColumn(14);
        l.Grid(g);
    }
    l.Fit();
    LedReadWriteButtons(t);
}

// Leaves Fit to the caller and returns l, so that more rows can follow the link rows.
DlgLayout& BqLinkRows(DlgLayout& l, const CPageFields& f) {
    using P = CBqSysPage;
    for (int id : {P::kAddrId, P::kBaudId, P::kByteOrderId, P::kIpAddressId, P::kIpMaskId, P::kIpGatewayId, P::kPortId})
        l.Row(f.Field(id));
    return l;
}

// Works with fixed coordinates and not through DlgLayout. For k = 10 the button reads 11 and lands
// at x = 7 + 44 * 2 = 95, y = 7 + 18 = 25.
int BqLoopButtons(DlgTemplate& t, const CString& heading) {
    for (int k = 0; k < 16; ++k)
        t.controls.push_back(PushButton(BqLoopButton(k), CString::Formatted("回路%d", k + 1))
                                 .At(7 + 44 * (k % 8), 7 + 18 * (k / 8), 40, 14));
    t.controls.push_back(Label("控制回路：").At(7, 45, 40, 8));
    t.controls.push_back(Label(heading, 1658).At(51, 45, 60, 8));
    // The heading line ends at 45 + 8 = 53, which leaves five units before the caller's next
    // controls.
    return 58;
}

// BqRowControl takes column before row, the reverse of the grid callback. Titles come from row 0
// and row labels from column 0.
void BqOutputRows(DlgTemplate& t, const CPageFields& f) {
    DlgGrid g;
    g.rows = 16;
    g.cols = 4;
    g.cellWidth = 64;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    for (int c = 0; c < 4; ++c) g.columnTitles.push_back(f.Name(BqRowControl(c, 0)));
    for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(f.Item(BqRowControl(0, r)));  // "输出通道1："
    g.cell = [&f](int r, int c) { return f.Control(BqRowControl(c, r)); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
}
