#include "pages/recorder/jlyxb00naidlg.h"

#include <functional>

#include "pages/common/pagefields.h"

namespace {

using Page = CJlyXB00NAiDlg;

constexpr int kLeft = 7;
constexpr int kLabelWidth = 52;
constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kColumnPitch = 47;
constexpr int kCellWidth = 45;
constexpr int kRowPitch = 12;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

using Make = std::function<DlgControl(int id)>;

// A row label and one control per column.
void Row(DlgTemplate& t, int y, const CString& label, const Make& make, int (*id)(int c)) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < Page::kColumns; ++c) {
        DlgControl ctl = make(id(c));
        const bool combo = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
        t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
    }
}

// The column controls that show no field of the channel.
DlgControl Units(int id) { return DropCombo(id, Page::kUnits.Items()); }
DlgControl Points(int id) { return DropList(id, {"无", "1位", "2位", "3位", "4位", "5位"}); }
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

template <int A>
int AlarmRows(DlgTemplate& t, int y, const Make& field) {
    const CString name = CString::Formatted("报警%d", A + 1);
    Row(t, y, name + "功能", field, &AlmType<A>);
    Row(t, y += kRowPitch, name + "报警值", field, &AlmValue<A>);
    Row(t, y += kRowPitch, name + "回差", field, &AlmDBand<A>);
    Row(t, y += kRowPitch, name + "触点", field, &AlmDO<A>);
    return y + kRowPitch;
}

}  // namespace

// The row labels name the row, the fields' labels their channel's value.
DlgTemplate CJlyXB00NAiDlg::Template(const CPageFields& f) {
    const Make field = [&f](int id) { return f.Control(id); };
    DlgTemplate t;
    t.caption = "s";
    int y = 7;
    for (int c = 0; c < kColumns; ++c)
        t.controls.push_back(Label("", HeadId(c)).At(ColumnX(c), y, kCellWidth, 17));
    y += 19;
    Row(t, y, "位号", field, &TagId);
    Row(t, y += kRowPitch, "信号类型", field, &TypeId);
    Row(t, y += kRowPitch, "单位", Units, &UnitId);
    Row(t, y += kRowPitch, "小数点", Points, &PointId);
    Row(t, y += kRowPitch, "测量量程下限", field, &LowId);
    Row(t, y += kRowPitch, "测量量程上限", field, &RangeId);
    Row(t, y += kRowPitch, "滤波系数", field, &FilterId);
    // The cut-off edit leaves room for its percent sign.
    y += kRowPitch;
    t.controls.push_back(Label("小信号切除").At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < kColumns; ++c) {
        t.controls.push_back(f.Control(CutOffId(c)).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％").At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
    Row(t, y += kRowPitch, "累积功能", Totalising, &AccumId);
    Row(t, y += kRowPitch, "输入迁移零点", field, &ShiftZeroId);
    Row(t, y += kRowPitch, "输入迁移比例", field, &ShiftRatioId);
    Row(t, y += kRowPitch, "显示颜色", Color, &ColorId);

    y += kRowPitch + 3;
    const int groupTop = y;
    y += 10;
    y = AlarmRows<0>(t, y, field);
    y = AlarmRows<1>(t, y, field);
    y = AlarmRows<2>(t, y, field);
    y = AlarmRows<3>(t, y, field);
    const int width = ColumnX(kColumns - 1) + kCellWidth + 3 - (kLeft - 3);
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, groupTop, width, y - groupTop + 2));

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
