/*
 * Builds dialog template 300 as a grid with one column per channel, positioned by hand. Row adds a
 * label and a run of controls, using a small function that makes the wanted kind from an id. A
 * running y passes from row to row, so the order of the calls is the order on the page.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "pages/recorder/jlyv16aidlg.h"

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

// Column 0 starts at 61 and column 1 at 108. The pitch of 47 leaves 2 between cells that are 45
// wide.
int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

// A row label and one control per column.
void Row(DlgTemplate& t, int y, const char* label, DlgControl (*make)(int id), int baseId) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < Page::kColumns; ++c) {
        // Ids run on from baseId, one per column, so the ids of a row must be consecutive.
        DlgControl ctl = make(baseId + c);
        // In a dialog template the height of a drop-down includes its opened list, so combos get
        // 120 instead of 11. With the cell height they would have no room to show their entries.
        const bool combo = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
        t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
    }
}

// These makers share one signature so that Row can take any of them as a plain function pointer.
DlgControl Edit(int id) { return EditBox(id); }
DlgControl Signals(int id) { return DropList(id, Page::kResourceSignalTypes.Items()); }
DlgControl Units(int id) { return DropCombo(id, Page::kResourceUnits.Items()); }
DlgControl Points(int id) { return DropList(id, kDecimalPointList.Items()); }
// Created disabled, so the user cannot change it unless the control is enabled at run time.
DlgControl Totalising(int id) { return DropList(id, {"关", "开"}).Style(WS_DISABLED); }
DlgControl AlarmFunctions(int id) { return DropList(id, {"关闭", "开启"}); }
DlgControl Contacts(int id) { return DropList(id, {"无"}); }

}  // namespace

DlgTemplate JlyV16AiDlgTemplate() {
    DlgTemplate t;
    t.id = 300;
    t.caption = "输入组态";
    int y = 7;
    for (int c = 0; c < Page::kColumns; ++c)
        t.controls.push_back(Label(CString::Formatted("通道%02d", c + 1), Page::kTitleId + c)
                                 .At(ColumnX(c), y, kCellWidth, 8));
    y += 11;
    // The first row uses y as it stands. Each later call advances y inside its argument, so y is
    // the top of the row just placed, not of the next one.
    Row(t, y, "位号", Edit, Page::kTagId);
    Row(t, y += kRowPitch, "信号类型", Signals, Page::kSTypeId);
    Row(t, y += kRowPitch, "单位", Units, Page::kUnitId);
    Row(t, y += kRowPitch, "小数点", Points, Page::kPointId);
    Row(t, y += kRowPitch, "测量量程下限", Edit, Page::kLowId);
    Row(t, y += kRowPitch, "测量量程上限", Edit, Page::kRangeId);
    Row(t, y += kRowPitch, "滤波系数", Edit, Page::kFilterId);
    // The cut-off edit leaves room for its percent sign.
    y += kRowPitch;
    t.controls.push_back(Label("小信号切除").At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < Page::kColumns; ++c) {
        // The edit is 36 wide and the sign begins at 37, so both end within the 45 of the cell.
        t.controls.push_back(EditBox(Page::kCutOffId + c).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％", Page::kPercentId + c).At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
    Row(t, y += kRowPitch, "累积功能", Totalising, Page::kSumId);
    Row(t, y += kRowPitch, "输入迁移零点", Edit, Page::kShiftZeroId);
    Row(t, y += kRowPitch, "输入迁移比例", Edit, Page::kShiftRatioId);

    y += kRowPitch + 3;
    // The frame's top is kept here because its height is known only after the alarm rows are
    // placed. The next step of 10 leaves room for its caption.
    const int groupTop = y;
    y += 10;
    const char* const levels[Page::kLevels] = {"下下限", "下限", "上限", "上上限"};
    for (int L = 0; L < Page::kLevels; ++L) {
        const CString name(levels[L]);
        // Each level's ids lie 10 above those of the level before, so the third level starts at
        // kAlmFuncId + 20. More than ten columns would make the levels overlap.
        Row(t, y, name + "功能", AlarmFunctions, Page::kAlmFuncId + 10 * L);
        Row(t, y += kRowPitch, name + "报警值", Edit, Page::kAlmValueId + 10 * L);
        Row(t, y += kRowPitch, name + "回差", Edit, Page::kAlmDBandId + 10 * L);
        Row(t, y += kRowPitch, name + "触点", Contacts, Page::kAlmNumberId + 10 * L);
        y += kRowPitch;
    }
    // The frame reaches 3 beyond the labels on the left and 3 beyond the last column on the right.
    const int width = ColumnX(Page::kColumns - 1) + kCellWidth + 3 - (kLeft - 3);
    // Put at the front so that the frame comes before the controls it surrounds; template order is
    // also the tab order in Windows. This shifts the index of each control added so far.
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, groupTop, width, y - groupTop + 2));

    y += 6;
    // The four buttons are 50 wide and 70 apart, counted from the first column rather than
    // centred.
    const int buttonsX = ColumnX(0) + 20;
    t.controls.push_back(PushButton(1087, "读取").At(buttonsX, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(buttonsX + 70, y, 50, 14));
    t.controls.push_back(PushButton(Page::kCopyId, "拷贝").At(buttonsX + 140, y, 50, 14));
    t.controls.push_back(PushButton(Page::kPasteId, "粘帖").At(buttonsX + 210, y, 50, 14));
    t.cx = ColumnX(Page::kColumns - 1) + kCellWidth + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
