/*
 * Lays the outputs out as a table with one title row, one row per output and the two exchange
 * buttons below. The positions come from running x and y values, so the dialog's size follows from
 * the column widths and the number of rows.
 */
#include "pages/recorder/jlyv32aodlg.h"

#include "pages/common/pagefields.h"

namespace {

using Page = CJlyV32AoDlg;

constexpr int kLeft = 7;
constexpr int kTitleWidth = 52;
constexpr int kTop = 7;
constexpr int kRowPitch = 16;
constexpr int kCellHeight = 12;
constexpr int kDropHeight = 120;

// A column titled with its fields' name, without the output's number.
struct Column {
    // A pointer to member picks the same field's id from any output's RowIds, so one column table
    // serves every row.
    int Page::RowIds::*id;
    int width;
};
constexpr Column kColumns[] = {
    {&Page::RowIds::channel, 50}, {&Page::RowIds::type, 50}, {&Page::RowIds::low, 42},
    {&Page::RowIds::range, 42},   {&Page::RowIds::k, 42},    {&Page::RowIds::b, 42},
};

}  // namespace

DlgTemplate CJlyV32AoDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    const std::vector<CString> channels = ChannelItems();

    int x = kLeft + kTitleWidth + 2;
    for (const Column& c : kColumns) {
        t.controls.push_back(Label(f.Name(IdsOf(0).*c.id)).At(x, kTop, c.width, 8));
        x += c.width + 4;
    }
    int y = kTop + 12;
    for (int o = 0; o < kOutputs; ++o, y += kRowPitch) {
        const RowIds ids = IdsOf(o);
        t.controls.push_back(Label(f.Item(ids.type) + "：").At(kLeft, y + 2, kTitleWidth, 8));  // "输出通道1："
        x = kLeft + kTitleWidth + 2;
        for (const Column& c : kColumns) {
            const int id = ids.*c.id;
            // The description gives the channel field no entries, so its list is built here from
            // ChannelItems.
            DlgControl ctl = c.id == &RowIds::channel ? DropList(id, channels) : f.Control(id);
            const bool list = ctl.kind == WndKind::ComboList;
            // A drop-down list's template height includes its opened part, hence the larger value.
            t.controls.push_back(ctl.At(x, y, c.width, list ? kDropHeight : kCellHeight));
            x += c.width + 4;
        }
    }
    // x stands one gap of 4 past the last column; taking that off leaves a right margin of 7: 353
    // + 7 - 4 = 356.
    t.cx = x + kLeft - 4;
    y += 4;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
