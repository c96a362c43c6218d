/*
 * Exchanges the zero and span trims of eight entries through one select register and a
 * four-register window, and lays out their grid. Two flags per entry steer this: m_bRow says
 * whether the entry has controls, m_bHeld whether its values came from a read or a file.
 * DescribeEntry consults both.
 */
#include "pages/lcd/lcdkbpage.h"

#include "pages/common/itemlabel.h"
#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

namespace {

// "输入通道2校对零点": the label of an entry's value in messages.
CItemLabel EntryLabel(int entry, const char* what) {
    // Entry 5 gives "输出通道2": it is not below 4, and 5 % 4 + 1 = 2.
    return ItemLabel(entry < 4 ? "输入通道%d" : "输出通道%d", entry % 4 + 1, what);
}

}  // namespace

CLcdKbPage::CLcdKbPage(UINT idTemplate, std::initializer_list<int> rows) : CRegPage(idTemplate) {
    m_nModelReg = 39;
    m_nModelMode = 1;
    m_bShowAfterFailedRead = true;
    for (int e = 0; e < kEntries; ++e) m_b[e] = m_k[e] = 0.0f;
    for (int e : rows) m_bRow[e] = true;
}

void CLcdKbPage::EntriesLoaded() {
    for (bool& held : m_bHeld) held = true;
}

void CLcdKbPage::DescribeEntry(CPagePlan& item, int select, int entry) {
    const bool row = m_bRow[entry];
    // An entry with a row is written regardless of m_bHeld, since its values are visible to the
    // user.
    if (item.IsWrite() && !row && !m_bHeld[entry]) return;
    CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, select);
    // Control id 0 stands for an entry without a row, so its value is exchanged but bound to no
    // control.
    w.Float(70, m_b[entry], "b", EntryLabel(entry, "校对零点"), row ? ZeroControl(entry) : 0);
    w.Float(72, m_k[entry], "k", EntryLabel(entry, "校对比例"), row ? SpanControl(entry) : 0);
    // The mark is queued behind the window's fields and set per entry, so a read that stops part
    // way leaves later entries unmarked.
    if (item.IsRead()) item.Call([this, entry](CPageLink&) {
        m_bHeld[entry] = true;
        return true;
    });
}

void CLcdKbPage::DescribeAllEntries(CPagePlan& plan) {
    plan.Loop(kEntries, [this](CPagePlan& item, int t) { DescribeEntry(item, t, t); });
}

DlgTemplate CLcdKbPage::TrimTemplate(const CPageFields& f, int inputs, int outputs) {
    DlgTemplate t;
    t.caption = "校对参数";
    auto grid = [&f](int rows, int firstEntry) {
        DlgGrid g;
        g.rows = rows;
        g.cols = 2;
        g.cellWidth = 60;
        g.rowLabelWidth = 44;
        // The fields' names over the columns, the entries they belong to ("输入通道1") before the rows.
        g.columnTitles = {f.Name(ZeroControl(firstEntry)), f.Name(SpanControl(firstEntry))};
        for (int r = 0; r < rows; ++r) g.rowLabels.push_back(f.Item(ZeroControl(firstEntry + r)));
        g.cell = [&f, firstEntry](int r, int c) {
            // In the output grid firstEntry is 4, so row 1, column 1 is entry 5 and control 1299 +
            // 10 = 1309.
            const int e = firstEntry + r;
            return f.Control(c == 0 ? ZeroControl(e) : SpanControl(e));
        };
        return g;
    };
    DlgLayout l(t);
    l.Grid(grid(inputs, 0))
        .Skip(4)
        .Grid(grid(outputs, 4))
        .Skip(4)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
