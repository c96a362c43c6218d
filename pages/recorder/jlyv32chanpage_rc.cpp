/*
 * Builds the dialog for the channel pages as a grid with a column per channel and a row per field.
 * One running y value passes through the heads, the record's rows, the alarm group and the
 * buttons, so the order of the calls is the order on screen. Labels and most controls come from
 * the field description, looked up by control id, and row titles use the ids of the first channel.
 */
#include "pages/recorder/jlyv32chanpage.h"

#include "pages/common/pagefields.h"

namespace {

constexpr int kLeft = 7;
constexpr int kLabelWidth = 60;
constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kColumnPitch = 47;
constexpr int kCellWidth = 45;
constexpr int kRowPitch = 12;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

// Column 2 starts at 69 + 94 = 163; the pitch of 47 leaves 2 units between cells of 45.
int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

}  // namespace

DlgTemplate CJlyV32ChanPage::GridTemplate(const CPageFields& f, const Grid& grid) {
    DlgTemplate t;
    t.caption = grid.caption;
    int y = 7;
    for (int c = 0; c < grid.chans; ++c) {
        // Numbered heads can be given new text by the page later; heads with IDC_STATIC share one
        // id and keep this text.
        const int id = grid.titleId == IDC_STATIC ? IDC_STATIC : grid.titleId + c;
        t.controls.push_back(Label(CString::Formatted("通道%02d", c + 1), id).At(ColumnX(c), y, kCellWidth, 8));
    }
    y += 11;
    // A row titled with its fields' name without the channel's number, a control per channel.
    auto row = [&](int firstId, auto make) {
        t.controls.push_back(Label(f.Name(firstId)).At(kLeft, y + 2, kLabelWidth, 8));
        for (int c = 0; c < grid.chans; ++c) {
            DlgControl ctl = make(grid.ids(c));
            // The template height of a combo box includes its opened list, so both kinds need the
            // larger value.
            const bool combo = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
            t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
        }
        // y is captured by reference, so each call moves the next row down.
        y += kRowPitch;
    };
    // The row of a channel's field.
    const CV32ChanIds first = grid.ids(0);
    auto fieldRow = [&](int CV32ChanIds::*ctrl) {
        row(first.*ctrl, [&f, ctrl](const CV32ChanIds& id) { return f.Control(id.*ctrl); });
    };
    fieldRow(&CV32ChanIds::tag);
    fieldRow(&CV32ChanIds::stype);
    // The unit gets an editable combo box, built here with the entries from the description, so
    // that a unit outside the list can be typed.
    row(first.unit, [&f](const CV32ChanIds& id) { return DropCombo(id.unit, f.Entries(id.unit)); });
    fieldRow(&CV32ChanIds::point);
    fieldRow(&CV32ChanIds::low);
    fieldRow(&CV32ChanIds::range);
    fieldRow(&CV32ChanIds::filter);
    // The cut-off edit leaves room for its percent sign.
    t.controls.push_back(Label(f.Name(first.cutOff)).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < grid.chans; ++c) {
        // The edit is 36 units wide and the sign starts at 37, so together they fill the 45-unit
        // cell.
        t.controls.push_back(f.Control(grid.ids(c).cutOff).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％").At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
    y += kRowPitch;
    // The switch is shown but cannot be operated, which is why the page's OnInitDialog replaces an
    // unset value.
    row(first.sum, [&f](const CV32ChanIds& id) { return f.Control(id.sum).Style(WS_DISABLED); });
    fieldRow(&CV32ChanIds::shiftZero);
    fieldRow(&CV32ChanIds::shiftRatio);

    y += 3;
    // The top is remembered here because the box's height is known only after the alarm rows are
    // placed.
    const int groupTop = y;
    y += 10;
    for (int k = 0; k < kLevels; ++k) {
        row(first.almFunc[k], [&f, k](const CV32ChanIds& id) { return f.Control(id.almFunc[k]); });
        row(first.almValue[k], [&f, k](const CV32ChanIds& id) { return f.Control(id.almValue[k]); });
        row(first.almDBand[k], [&f, k](const CV32ChanIds& id) { return f.Control(id.almDBand[k]); });
        row(first.almNumber[k], [&f, k](const CV32ChanIds& id) { return f.Control(id.almNumber[k]); });
    }
    // The box reaches 3 units past the cells on both sides: with seven channels the last cell ends
    // at 396, so it runs from 4 to 399 and is 395 wide.
    const int width = ColumnX(grid.chans - 1) + kCellWidth + 3 - (kLeft - 3);
    // Inserted at the front, so the box precedes the controls it surrounds in the template's
    // order.
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, groupTop, width, y - groupTop + 2));

    y += 6;
    // The buttons start at 89 and the fourth ends at 349, inside the width of 403 that seven
    // columns give.
    const int buttonsX = ColumnX(0) + 20;
    t.controls.push_back(PushButton(1087, "读取").At(buttonsX, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(buttonsX + 70, y, 50, 14));
    if (grid.copyPaste) {
        t.controls.push_back(PushButton(1033, "拷贝").At(buttonsX + 140, y, 50, 14));
        t.controls.push_back(PushButton(1495, "粘帖").At(buttonsX + 210, y, 50, 14));
    }
    t.cx = ColumnX(grid.chans - 1) + kCellWidth + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
