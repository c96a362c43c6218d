#include "resources/bqrows.h"

#include <memory>

#include "pages/common/pagefields.h"
#include "pages/controller/bqlists.h"

namespace {

// The two trim grids: the edits of the page's fields f, or plain edits without f.
void TrimGrids(DlgTemplate& t, int inputs, int outputs, const CPageFields* f) {
    DlgLayout l(t);
    for (int side = 0; side < 2; ++side) {
        const bool in = side == 0;
        const int(*ids)[16] = in ? kBqKbInputIds : kBqKbOutputIds;
        DlgGrid g;
        g.rows = in ? inputs : outputs;
        g.cols = 2;
        g.cellWidth = 56;
        g.cellHeight = 13;
        g.rowLabelWidth = 44;
        if (f)
            g.columnTitles = {f->Name(ids[0][0]), f->Name(ids[1][0])};
        else
            g.columnTitles = {"迁移比例", "迁移零点"};
        g.rowLabels = BqRowLabels(in ? "输入通道" : "输出通道", g.rows);
        g.cell = [ids, f](int r, int c) { return f ? f->Control(ids[c][r]) : EditBox(ids[c][r]); };
        if (!in) l.NextColumn(14);
        l.Grid(g);
    }
    l.Fit();
    LedReadWriteButtons(t);
}

// The 16 output rows; cell(column, row) makes the control at BqRowControl(column, row).
void OutputRows(DlgTemplate& t, std::vector<CString> titles, std::function<DlgControl(int c, int r)> cell) {
    DlgGrid g;
    g.rows = 16;
    g.cols = 4;
    g.cellWidth = 64;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    g.columnTitles = std::move(titles);
    g.rowLabels = BqRowLabels("输出通道", 16);
    g.cell = [cell](int r, int c) { return cell(c, r); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
}

}  // namespace

DlgGrid BqItemGrid(const char* itemPrefix, int items, std::vector<BqItemRow> rows) {
    auto shared = std::make_shared<std::vector<BqItemRow>>(std::move(rows));
    DlgGrid g;
    g.rows = static_cast<int>(shared->size());
    g.cols = items;
    g.cellWidth = 64;
    g.cellHeight = 14;
    g.rowLabelWidth = 56;
    g.columnTitles = BqNumberedItems(itemPrefix, items);
    for (const BqItemRow& r : *shared) g.rowLabels.emplace_back(r.label);
    g.cell = [shared](int r, int c) { return (*shared)[static_cast<size_t>(r)].control(c); };
    return g;
}

void BqTrimGrids(DlgTemplate& t, int inputs, int outputs) {
    TrimGrids(t, inputs, outputs, nullptr);
}

void BqTrimGrids(DlgTemplate& t, const CPageFields& f, int inputs, int outputs) {
    TrimGrids(t, inputs, outputs, &f);
}

DlgLayout& BqLinkRows(DlgLayout& l) {
    return l.Row("设备地址", EditBox(1302))
        .Row("波特率", DropList(1303, kBqBaudList.Items()))
        .Row("字节顺序", DropList(1307, kBqByteOrderList.Items()))
        .Row("IP地址", IpAddress(1504))
        .Row("子网掩码", IpAddress(1505))
        .Row("默认网关", IpAddress(1506))
        .Row("端口", EditBox(1304));
}

DlgLayout& BqLinkRows(DlgLayout& l, const CPageFields& f) {
    return l.Row(f.Field(1302))
        .Row(f.Field(1303))
        .Row(f.Field(1307))
        .Row(f.Field(1504))
        .Row(f.Field(1505))
        .Row(f.Field(1506))
        .Row(f.Field(1304));
}

int BqLoopButtons(DlgTemplate& t) {
    for (int k = 0; k < 16; ++k)
        t.controls.push_back(PushButton(BqLoopButton(k), CString::Formatted("回路%d", k + 1))
                                 .At(7 + 44 * (k % 8), 7 + 18 * (k / 8), 40, 14));
    t.controls.push_back(Label("控制回路：").At(7, 45, 40, 8));
    t.controls.push_back(Label("回路1", 1658).At(51, 45, 60, 8));
    return 58;
}

std::vector<CString> BqRowLabels(const char* prefix, int count) {
    std::vector<CString> labels = BqNumberedItems(prefix, count);
    for (CString& s : labels) s += "：";
    return labels;
}

void BqOutputRows(DlgTemplate& t, std::vector<CString> titles, std::vector<CString> list1, std::vector<CString> list2) {
    OutputRows(t, std::move(titles), [list1, list2](int c, int r) -> DlgControl {
        const int id = BqRowControl(c, r);
        switch (c) {
        case 0: return DropList(id, list1);
        case 1: return DropList(id, list2);
        default: return EditBox(id);
        }
    });
}

void BqOutputRows(DlgTemplate& t, std::vector<CString> titles, const CPageFields& f) {
    OutputRows(t, std::move(titles), [&f](int c, int r) { return f.Control(BqRowControl(c, r)); });
}

void BqOutputRows(DlgTemplate& t, const CPageFields& f) {
    std::vector<CString> titles;
    for (int c = 0; c < 4; ++c) titles.push_back(f.Name(BqRowControl(c, 0)));
    BqOutputRows(t, std::move(titles), f);
}
