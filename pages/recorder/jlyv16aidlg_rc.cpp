/*
 * Builds the input page's template as a grid with one row per quantity and one column per channel.
 * Labels and most controls come from the field description; the units and the percent signs are
 * supplied here. A running y places the rows from top to bottom, so their order in the code is
 * their order on screen.
 */
#include "pages/recorder/jlyv16aidlg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/channeltemplates.h"

namespace {

using Page = CJlyV16AiDlg;
using namespace changrid;

// A row titled with its fields' name and one control per column: the columns' fields from
// baseId on.
void Row(DlgTemplate& t, int y, const CPageFields& f, int baseId, DWORD style = 0) {
    // The field in column 0 gives the title for the whole row.
    changrid::Row(t, y, f.Name(baseId), Page::kColumns, [&f, baseId, style](int c) {
        DlgControl ctl = f.Control(baseId + c);
        // A style of 0 leaves the control as the description made it.
        if (style) ctl.Style(style);
        return ctl;
    });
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
    changrid::Row(t, y += kRowPitch, f.Name(kUnitId), kColumns,
                  [](int c) { return DropCombo(kUnitId + c, kResourceUnits.Items()); });
    Row(t, y += kRowPitch, f, kPointId);
    Row(t, y += kRowPitch, f, kLowId);
    Row(t, y += kRowPitch, f, kRangeId);
    Row(t, y += kRowPitch, f, kFilterId);
    // The cut-off edit leaves room for its percent sign.
    PercentRow(
        t, y += kRowPitch, f.Name(kCutOffId), kColumns, [&f](int c) { return f.Control(kCutOffId + c); },
        [](int c) { return kPercentId + c; });
    // Starts disabled; OnInitDialog enables it for types with totalising.
    Row(t, y += kRowPitch, f, kSumId, WS_DISABLED);
    Row(t, y += kRowPitch, f, kShiftZeroId);
    Row(t, y += kRowPitch, f, kShiftRatioId);

    y += kRowPitch + 3;
    // Kept because the frame around the alarms can be drawn only once the rows have shown where it
    // ends.
    const int groupTop = y;
    y += 10;
    for (int L = 0; L < kLevels; ++L) {
        Row(t, y, f, kAlmFuncId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmValueId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmDBandId + 10 * L);
        Row(t, y += kRowPitch, f, kAlmNumberId + 10 * L);
        // Leaves y one row below the level, ready for the next level or for the bottom of the
        // frame.
        y += kRowPitch;
    }
    FrameAlarms(t, groupTop, y, kColumns);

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
