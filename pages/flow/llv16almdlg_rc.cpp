#include "pages/flow/llv16almdlg.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "resources/llv16flowrows.h"

DlgTemplate CLLV16AlmDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "流量报警";
    const int top = AddFlowButtons(t, f.OuterItem(kFuncIds[0]));
    constexpr int kLabelWidth = 40;
    constexpr int kPitch = 64;
    constexpr int kCell = 58;
    constexpr int kRow = 16;
    auto columnX = [](int a) { return 7 + kLabelWidth + 8 + kPitch * a + (a >= 2 ? 8 : 0); };
    // Group "流量" over alarms 0 and 1, "热量" over 2 and 3.
    const int rows = 6;
    const int groupHeight = 24 + rows * kRow;
    t.controls.push_back(GroupBox("流量").At(columnX(0) - 4, top, 2 * kPitch + 4, groupHeight));
    t.controls.push_back(GroupBox("热量").At(columnX(2) - 4, top, 2 * kPitch + 4, groupHeight));
    for (int a = 0; a < 4; ++a)
        t.controls.push_back(Label(a % 2 == 0 ? "下  限" : "上  限").At(columnX(a), top + 11, kCell, 8));
    // A row of all four alarms, titled with its fields' name: their label without flow and alarm.
    const int* const ids[rows] = {kFuncIds, kInputIds, kClearIds, kPointIds, kValueIds, kDBandIds};
    int y = top + 22;
    for (int r = 0; r < rows; ++r, y += kRow) {
        t.controls.push_back(Label(f.Name(ids[r][0])).At(7, y + 2, kLabelWidth, 8));
        for (int a = 0; a < 4; ++a) {
            // The contact lists as the resource holds them; the page fills them by its DO count.
            DlgControl c = r == 3 ? DropList(kPointIds[a], NumberedItems("无", "DO%d", 18)) : f.Control(ids[r][a]);
            const bool list = r < 4;
            t.controls.push_back(c.At(columnX(a), y, kCell, list ? 100 : 12));
        }
    }
    t.cx = std::max(t.cx, columnX(3) + kPitch + 7);
    t.cy = top + groupHeight + 8;
    AddReadWriteButtons(t);
    return t;
}
