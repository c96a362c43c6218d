#include "pages/recorder/channeltemplates.h"

namespace changrid {

namespace {

constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

bool IsCombo(const DlgControl& c) { return c.kind == WndKind::ComboList || c.kind == WndKind::ComboEdit; }

}  // namespace

int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

void Row(DlgTemplate& t, int y, const CString& label, int columns, const std::function<DlgControl(int c)>& control) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < columns; ++c) {
        DlgControl ctl = control(c);
        const bool combo = IsCombo(ctl);
        t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
    }
}

void PercentRow(DlgTemplate& t, int y, const CString& label, int columns,
                const std::function<DlgControl(int c)>& control, const std::function<int(int c)>& percentId) {
    t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < columns; ++c) {
        t.controls.push_back(control(c).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％", percentId(c)).At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
}

void FrameAlarms(DlgTemplate& t, int top, int bottom, int columns) {
    const int width = ColumnX(columns - 1) + kCellWidth + 3 - (kLeft - 3);
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, top, width, bottom - top + 2));
}

}  // namespace changrid

