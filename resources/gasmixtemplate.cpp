/*
 * Places the gas components by plain arithmetic, without a layout helper. Component i gets a name,
 * a formula where there is one, and the edit with id kFirstCtrl + i; the sum and exchange buttons
 * go below the longer column.
 */
#include "resources/gasmixtemplate.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "pages/flow/gasmixpage.h"

DlgTemplate GasMixTemplate(const CPageFields& f, const char* caption, const char* header,
                           const char* const (*names)[2], int n) {
    constexpr int kLeft = 7, kTop = 7, kRow = 16;
    // A column comes to 148: 40 + 36 + 56 and a gap of 16.
    constexpr int kNameW = 40, kFormulaW = 36, kEditW = 56, kColumnW = kNameW + kFormulaW + kEditW + 16;
    constexpr int kPerColumn = 10;
    DlgTemplate t;
    t.caption = caption;
    for (int col = 0; col < 2; ++col) {
        const int x = kLeft + col * kColumnW;
        t.controls.push_back(Label(header).At(x + kNameW + kFormulaW, kTop, kEditW, 8));
    }
    for (int i = 0; i < n; ++i) {
        // Component 10 opens the right column at row 0. There is no third column, so further
        // components lengthen the right one.
        const int col = i < kPerColumn ? 0 : 1;
        const int row = col == 0 ? i : i - kPerColumn;
        const int x = kLeft + col * kColumnW;
        const int y = kTop + 12 + row * kRow;
        t.controls.push_back(Label(names[i][0]).At(x, y + 2, kNameW, 8));
        // An empty formula gets no label. The string is read here, so the pointer must not be
        // null.
        if (*names[i][1]) t.controls.push_back(Label(names[i][1]).At(x + kNameW, y + 2, kFormulaW - 2, 8));
        t.controls.push_back(f.Control(CGasMixPage::kFirstCtrl + i).At(x + kNameW + kFormulaW, y, kEditW, 12));
    }
    // The left column counts as ten rows even when n is smaller. With n = 22 the right column has
    // 12 rows and sets the height.
    const int rows = std::max(kPerColumn, n - kPerColumn);
    int y = kTop + 12 + rows * kRow + 6;
    t.controls.push_back(PushButton(CGasMixPage::kSumButton, "成分总和").At(kLeft, y, 56, 14));
    t.controls.push_back(f.Control(CGasMixPage::kSumCtrl).Style(ES_READONLY).At(kLeft + 62, y + 1, kEditW, 12));
    t.controls.push_back(PushButton(1087, "读取").At(kLeft + kColumnW + 10, y, 50, 14));
    t.controls.push_back(PushButton(1023, "写入").At(kLeft + kColumnW + 70, y, 50, 14));
    t.cx = kLeft + 2 * kColumnW + 2;
    t.cy = y + 14 + 7;
    return t;
}
