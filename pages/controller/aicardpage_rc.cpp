/*
 * Lays out the channel rows shared by the board pages and sizes the dialog around them. Labels and
 * lists come from the described fields, looked up by control id.
 */
#include "pages/controller/aicardpage.h"

#include "pages/common/pagefields.h"

void CAiCardPage::Rows(DlgTemplate& t, const CPageFields& f, int channels, int (*labelId)(int), int (*rowLabelId)(int)) {
    constexpr int kLeft = 7, kRowLabel = 40, kColumn = 64, kRowHeight = 30;
    // Rounds up: 14 channels give 17 / 4 = 4 rows, the last holding two.
    const int rows = (channels + 3) / 4;
    for (int row = 0; row < rows; ++row) {
        const int y = 7 + kRowHeight * row;
        t.controls.push_back(Label(f.Name(SignalCombo(4 * row)), rowLabelId(row)).At(kLeft, y + 12, kRowLabel, 8));
        for (int col = 0; col < 4 && 4 * row + col < channels; ++col) {
            const int c = 4 * row + col;
            const int x = kLeft + kRowLabel + 4 + kColumn * col;
            t.controls.push_back(Label(f.Item(SignalCombo(c)), labelId(c)).At(x, y, kColumn - 4, 8));
            // The height of 100 covers the opened list, not just the closed box.
            t.controls.push_back(f.Control(SignalCombo(c)).At(x, y + 10, kColumn - 4, 100));
        }
    }
    t.cx = kLeft + kRowLabel + 4 + 4 * kColumn + 7;
    t.cy = 7 + kRowHeight * rows + 4;
}
