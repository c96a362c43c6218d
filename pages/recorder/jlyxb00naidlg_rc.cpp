#include "pages/recorder/jlyxb00naidlg.h"

#include <functional>

#include "pages/common/pagefields.h"
#include "pages/recorder/channeltemplates.h"

namespace {

using Page = CJlyXB00NAiDlg;
using namespace changrid;

using Make = std::function<DlgControl(int id)>;

// A row label and one control per column.
void Row(DlgTemplate& t, int y, const CString& label, const Make& make, int (*id)(int c)) {
    changrid::Row(t, y, label, Page::kColumns, [&make, id](int c) { return make(id(c)); });
}

// The column controls that show no field of the channel: the instrument keeps no totalising
// (the page sends 0), and the colour is three fields in one picker.
DlgControl Totalising(int id) { return DropList(id, {"关", "开"}).Style(WS_DISABLED); }
DlgControl Color(int id) { return ColorPicker(id); }

template <int A>
int AlmType(int c) { return Page::AlmTypeId(c, A); }
template <int A>
int AlmValue(int c) { return Page::AlmValueId(c, A); }
template <int A>
int AlmDBand(int c) { return Page::AlmDBandId(c, A); }
template <int A>
int AlmDO(int c) { return Page::AlmDOId(c, A); }

// Alarm A's rows, each titled with its fields' name.
template <int A>
int AlarmRows(DlgTemplate& t, int y, const CPageFields& f, const Make& field) {
    for (int (*id)(int c) : {&AlmType<A>, &AlmValue<A>, &AlmDBand<A>, &AlmDO<A>}) {
        Row(t, y, f.Name(id(0)), field, id);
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
    const auto row = [&](int y, int (*id)(int c), const Make& make) { Row(t, y, f.Name(id(0)), make, id); };
    t.caption = "s";
    int y = 7;
    for (int c = 0; c < kColumns; ++c)
        t.controls.push_back(Label("", HeadId(c)).At(ColumnX(c), y, kCellWidth, 17));
    y += 19;
    row(y, &TagId, field);
    row(y += kRowPitch, &TypeId, field);
    row(y += kRowPitch, &UnitId, units);
    row(y += kRowPitch, &PointId, field);
    row(y += kRowPitch, &LowId, field);
    row(y += kRowPitch, &RangeId, field);
    row(y += kRowPitch, &FilterId, field);
    // The cut-off edit leaves room for its percent sign.
    PercentRow(
        t, y += kRowPitch, f.Name(CutOffId(0)), kColumns, [&f](int c) { return f.Control(CutOffId(c)); },
        [](int) { return IDC_STATIC; });
    Row(t, y += kRowPitch, "累积功能", Totalising, &AccumId);
    row(y += kRowPitch, &ShiftZeroId, field);
    row(y += kRowPitch, &ShiftRatioId, field);
    Row(t, y += kRowPitch, "显示颜色", Color, &ColorId);

    y += kRowPitch + 3;
    const int groupTop = y;
    y += 10;
    y = AlarmRows<0>(t, y, f, field);
    y = AlarmRows<1>(t, y, f, field);
    y = AlarmRows<2>(t, y, f, field);
    y = AlarmRows<3>(t, y, f, field);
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
