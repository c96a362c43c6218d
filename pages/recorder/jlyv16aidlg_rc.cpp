#include "pages/recorder/jlyv16aidlg.h"

#include "pages/common/pagefields.h"

namespace {

using Page = CJlyV16AiDlg;

constexpr int kLeft = 7;
constexpr int kLabelWidth = 52;
constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kColumnPitch = 47;
constexpr int kCellWidth = 45;
constexpr int kRowPitch = 12;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

// A row titled with its fields' name and one control per column: the columns' fields from
// baseId on.
void Row(DlgTemplate& t, int y, const CPageFields& f, int baseId, DWORD style = 0) {
    t.controls.push_back(Label(f.Name(baseId)).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < Page::kColumns; ++c) {
        DlgControl ctl = f.Control(baseId + c);
        if (style) ctl.Style(style);
        const bool combo = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
        t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
    }
}

}  // namespace

DlgTemplate CJlyV16AiDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "输入组态";
    int y = 7;
    for (int c = 0; c < kColumns; ++c)
        t.controls.push_back(Label(CString::Formatted("通道%02d", c + 1), kTitleId + c)
                                 .At(ColumnX(c), y, kCellWidth, 8));
    y += 11;
    Row(t, y, f, kTagId);
    Row(t, y += kRowPitch, f, kSTypeId);
    // A unit is typed or taken from the list.
    y += kRowPitch;
    t.controls.push_back(Label(f.Name(kUnitId)).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < kColumns; ++c)
        t.controls.push_back(DropCombo(kUnitId + c, kResourceUnits.Items()).At(ColumnX(c), y, kCellWidth, kDropHeight));
    Row(t, y += kRowPitch, f, kPointId);
    Row(t, y += kRowPitch, f, kLowId);
    Row(t, y += kRowPitch, f, kRangeId);
    Row(t, y += kRowPitch, f, kFilterId);
    // The cut-off edit leaves room for its percent sign.
    y += kRowPitch;
    t.controls.push_back(Label(f.Name(kCutOffId)).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < kColumns; ++c) {
        t.controls.push_back(f.Control(kCutOffId + c).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％", kPercentId + c).At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
    Row(t, y += kRowPitch, f, kSumId, WS_DISABLED);
    Row(t, y += kRowPitch, f, kShiftZeroId);
    Row(t, y += kRowPitch, f, kShiftRatioId);

    y += kRowPitch + 3;
    const int groupTop = y;
    y += 10;
    for (int L = 0; L < kLevels; ++L) {
        Row(t, y, f, kAlmFuncId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmValueId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmDBandId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmNumberId + 10 * L);
        y += kRowPitch;
    }
    const int width = ColumnX(kColumns - 1) + kCellWidth + 3 - (kLeft - 3);
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, groupTop, width, y - groupTop + 2));

    y += 6;
    const int buttonsX = ColumnX(0) + 20;
    t.controls.push_back(PushButton(1087, "读取").At(buttonsX, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(buttonsX + 70, y, 50, 14));
    t.controls.push_back(PushButton(kCopyId, "拷贝").At(buttonsX + 140, y, 50, 14));
    t.controls.push_back(PushButton(kPasteId, "粘帖").At(buttonsX + 210, y, 50, 14));
    t.cx = ColumnX(kColumns - 1) + kCellWidth + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
