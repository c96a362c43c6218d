#include "pages/recorder/jlyxb00naidlg.h"

#include <functional>

#include "pages/common/pagefields.h"
#include "pages/recorder/channeltemplates.h"
#include "pages/recorder/sixchanids.h"

namespace {

using Page = CJlyXB00NAiDlg;
using namespace changrid;
using namespace sixchan;

using Make = std::function<DlgControl(int id)>;

// A row label and one control per column, of ids[c].
void Row(DlgTemplate& t, int y, const CString& label, const Make& make, const int* ids) {
    changrid::Row(t, y, label, Page::kColumns, [&make, ids](int c) { return make(ids[c]); });
}

// The column controls that show no field of the channel: the instrument keeps no totalising
// (the page sends 0), and the colour is three fields in one picker.
DlgControl Totalising(int id) { return DropList(id, {"关", "开"}).Style(WS_DISABLED); }
DlgControl Color(int id) { return ColorPicker(id); }

// Alarm a's rows, each titled with its fields' name.
int AlarmRows(DlgTemplate& t, int y, const CPageFields& f, const Make& field, int a) {
    for (const int* ids : {kAlmTypeIds[a], kAlmValueIds[a], kAlmDBandIds[a], kAlmDOIds[a]}) {
        Row(t, y, f.Name(ids[0]), field, ids);
        y += kRowPitch;
    }
    return y;
}

}  // namespace

// Each row is titled with its fields' name; the heads name the kind and channel of a column.
DlgTemplate CJlyXB00NAiDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    const Make field = [&f](int id) { return f.Control(id); };
    // A unit is typed or taken from the list.
    const Make units = [&f](int id) { return DropCombo(id, f.Entries(id)); };
    // A row titled with its first column's field name, without the channel's number.
    const auto row = [&](int y, const int* ids, const Make& make) { Row(t, y, f.Name(ids[0]), make, ids); };
    t.caption = "s";
    int y = 7;
    for (int c = 0; c < kColumns; ++c)
        t.controls.push_back(Label("", HeadId(c)).At(ColumnX(c), y, kCellWidth, 17));
    y += 19;
    row(y, kTagIds, field);
    row(y += kRowPitch, kTypeIds, field);
    row(y += kRowPitch, kUnitIds, units);
    row(y += kRowPitch, kPointIds, field);
    row(y += kRowPitch, kLowIds, field);
    row(y += kRowPitch, kRangeIds, field);
    row(y += kRowPitch, kFilterIds, field);
    // The cut-off edit leaves room for its percent sign.
    PercentRow(
        t, y += kRowPitch, f.Name(kCutOffIds[0]), kColumns, [&f](int c) { return f.Control(kCutOffIds[c]); },
        [](int) { return IDC_STATIC; });
    Row(t, y += kRowPitch, "累积功能", Totalising, kAccumIds);
    row(y += kRowPitch, kShiftZeroIds, field);
    row(y += kRowPitch, kShiftRatioIds, field);
    Row(t, y += kRowPitch, "显示颜色", Color, kColorIds);

    y += kRowPitch + 3;
    const int groupTop = y;
    y += 10;
    for (int a = 0; a < kAlarms; ++a) y = AlarmRows(t, y, f, field, a);
    FrameAlarms(t, groupTop, y, kColumns);

    // The group buttons in a column at the right.
    const int groupX = ColumnX(kColumns - 1) + kCellWidth + 10;
    for (int g = 0; g < kGroups; ++g) {
        const int first = 6 * g + 1;
        const int last = first + 5 > kStore ? kStore : first + 5;
        t.controls.push_back(PushButton(GroupButtonId(g), CString::Formatted("通道%d~%d", first, last))
                                 .At(groupX, 7 + 17 * g, 56, 14));
    }

    y += 6;
    const int buttonsX = ColumnX(0);
    const struct {
        int id;
        const char* text;
    } buttons[] = {{kReadAllId, "全部读取"},  {kWriteAllId, "全部写入"}, {kReadGroupId, "单组读取"},
                   {kWriteGroupId, "单组写入"}, {kCopyId, "拷贝"},      {kPasteId, "粘帖"}};
    int x = buttonsX;
    for (const auto& b : buttons) {
        t.controls.push_back(PushButton(b.id, b.text).At(x, y, 44, 14));
        x += 48;
    }
    t.cx = groupX + 56 + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
