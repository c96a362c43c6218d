/*
 * Builds template 354, the flow alarm page, by hand as a table of six settings by four alarms.
 * AddFlowButtons gives the first free line, and all other positions derive from it and from
 * columnX. The size is set at the end, before the read and write buttons are added from the
 * template alone.
 */
#include "resources/pagetemplates.h"

#include <algorithm>

#include "pages/flow/llv16almdlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16AlmDlgTemplate() {
    using Page = CLLV16AlmDlg;
    DlgTemplate t;
    t.id = 354;
    t.caption = "流量报警";
    const int top = AddFlowButtons(t);
    constexpr int kLabelWidth = 40;
    constexpr int kPitch = 64;
    constexpr int kCell = 58;
    constexpr int kRow = 16;
    // Alarms 0 to 3 land at x 55, 119, 191 and 255; the extra 8 units from alarm 2 on separate the
    // two group boxes, which span 51 to 183 and 187 to 319.
    auto columnX = [](int a) { return 7 + kLabelWidth + 8 + kPitch * a + (a >= 2 ? 8 : 0); };
    // Group "流量" over alarms 0 and 1, "热量" over 2 and 3.
    const int rows = 6;
    const int groupHeight = 24 + rows * kRow;
    t.controls.push_back(GroupBox("流量").At(columnX(0) - 4, top, 2 * kPitch + 4, groupHeight));
    t.controls.push_back(GroupBox("热量").At(columnX(2) - 4, top, 2 * kPitch + 4, groupHeight));
    // Even alarms are lower limits and odd ones upper limits, in both groups.
    for (int a = 0; a < 4; ++a)
        t.controls.push_back(Label(a % 2 == 0 ? "下  限" : "上  限").At(columnX(a), top + 11, kCell, 8));
    const char* const labels[rows] = {"报警功能", "报警输入", "报警清零", "报警触点", "报警值", "报警回差"};
    int y = top + 22;
    for (int r = 0; r < rows; ++r, y += kRow) {
        t.controls.push_back(Label(labels[r]).At(7, y + 2, kLabelWidth, 8));
        for (int a = 0; a < 4; ++a) {
            DlgControl c;
            // The case numbers are indexes into labels, so a row moved in one must move in the
            // other.
            switch (r) {
            case 0: c = DropList(Page::kFuncIds[a], {"关闭", "开启"}); break;
            case 1:
                c = DropList(Page::kInputIds[a], a < 2 ? std::vector<CString>{"瞬时流量", "累积流量"}
                                                       : std::vector<CString>{"瞬时热量", "累积热量"});
                break;
            case 2: c = DropList(Page::kClearIds[a], {"不清零", "清零"}); break;
            // Nineteen entries, with none at index 0, so that index n is output DOn.
            case 3: c = DropList(Page::kPointIds[a], NumberedItems("无", "DO%d", 18)); break;
            case 4: c = EditBox(Page::kValueIds[a]); break;
            default: c = EditBox(Page::kDBandIds[a]); break;
            }
            // A drop list's height includes its opened part, so the four list rows get 100 units
            // and the edits 12.
            const bool list = r < 4;
            t.controls.push_back(c.At(columnX(a), y, kCell, list ? 100 : 12));
        }
    }
    // The table needs 255 + 64 + 7 = 326 units; the maximum keeps the width AddFlowButtons set if
    // the button row is longer.
    t.cx = std::max(t.cx, columnX(3) + kPitch + 7);
    t.cy = top + groupHeight + 8;
    AddReadWriteButtons(t);
    return t;
}
