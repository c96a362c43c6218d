/*
 * Places controls in dialog templates for two layouts. In the channel grid the caller picks each
 * row's y and appends rows one by one, then frames the alarm rows. The output table is built whole
 * in one call. In both, callbacks supply the controls and the code here gives them position and
 * size.
 */
#include "pages/recorder/channeltemplates.h"

namespace changrid {

namespace {

constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

bool IsCombo(const DlgControl& c) { return c.kind == WndKind::ComboList || c.kind == WndKind::ComboEdit; }

}  // namespace

// Column 0 starts at 7 + 52 + 2 = 61, column 2 at 61 + 94 = 155.
int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

void Row(DlgTemplate& t, int y, const CString& label, int columns, const std::function<DlgControl(int c)>& control) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < columns; ++c) {
        DlgControl ctl = control(c);
        const bool combo = IsCombo(ctl);
        // A combo's height includes its dropped list, so it gets 120 where an edit gets 11.
        t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
    }
}

void PercentRow(DlgTemplate& t, int y, const CString& label, int columns,
                const std::function<DlgControl(int c)>& control, const std::function<int(int c)>& percentId) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < columns; ++c) {
        // Of the 45 units of a cell the edit takes 36 and the sign the last 8, with 1 between
        // them.
        t.controls.push_back(control(c).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％", percentId(c)).At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
}

void FrameAlarms(DlgTemplate& t, int top, int bottom, int columns) {
    // The frame reaches 3 units past the grid on both sides: with 3 columns it runs from 4 to 203,
    // a width of 199.
    const int width = ColumnX(columns - 1) + kCellWidth + 3 - (kLeft - 3);
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, top, width, bottom - top + 2));
}

}  // namespace changrid

namespace outputtable {

namespace {

constexpr int kLeft = 7;
constexpr int kTitleWidth = 52;
constexpr int kTop = 7;
constexpr int kRowPitch = 19;
constexpr int kCellHeight = 12;
constexpr int kDropHeight = 120;

}  // namespace

DlgTemplate Make(const std::vector<Column>& columns, int outputs, const std::function<int(int o)>& titleId) {
    DlgTemplate t;
    t.caption = "模拟输出";
    t.cx = 366;
    t.cy = 294;
    int x = kLeft + kTitleWidth + 2;
    for (const Column& c : columns) {
        t.controls.push_back(Label(c.title).At(x, kTop, c.width, 8));
        x += c.width + 4;
    }
    for (int o = 0; o < outputs; ++o) {
        const int y = kTop + 12 + kRowPitch * o;
        t.controls.push_back(
            Label(CString::Formatted("输出通道%d：", o + 1), titleId(o)).At(kLeft, y + 2, kTitleWidth, 8));
        // Restarts where the titles started; both loops must step by width + 4 to keep cells under
        // their titles.
        x = kLeft + kTitleWidth + 2;
        for (const Column& c : columns) {
            DlgControl ctl = c.control(o);
            const bool list = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
            t.controls.push_back(ctl.At(x, y, c.width, list ? kDropHeight : kCellHeight));
            x += c.width + 4;
        }
    }
    // The buttons stay at y 273 whatever the number of outputs; 13 lines end at 259, a further one
    // would reach them.
    const int y = t.cy - 14 - 7;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    return t;
}

}  // namespace outputtable
