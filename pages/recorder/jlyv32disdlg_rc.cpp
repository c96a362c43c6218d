/*
 * Places the display page's controls by running coordinates: a row of three screen lists, a row of
 * page buttons, five framed groups and the exchange buttons. Each group is a grid with curves as
 * columns and fields as rows. Control ids come from the same function the exchange uses, which
 * keeps the two in step.
 */
#include "pages/recorder/jlyv32disdlg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/dlgjlyv16dis.h"

namespace {

constexpr int kLeft = 7;
constexpr int kLabelWidth = 34;
constexpr int kCellWidth = 44;
// One cell of 44 plus a gap of 2.
constexpr int kPitch = 46;
constexpr int kRowPitch = 12;
// A drop-down's template height includes its opened list, so this does not take space from the
// 12-unit rows.
constexpr int kDropHeight = 120;

}  // namespace

// The controls are those of the first page of groups, as the page opens.
DlgTemplate CJlyV32DisDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "显示组态";
    int y = 7;
    const int x0 = kLeft + kLabelWidth + 4;
    // y is captured by reference, so the three calls must come before y is advanced.
    auto screen = [&](int x, int id) {
        t.controls.push_back(Label(f.Label(id)).At(x, y + 2, 46, 8));
        t.controls.push_back(f.Control(id).At(x + 48, y, 50, kDropHeight));
    };
    screen(kLeft, kLedOffTypeId);
    screen(kLeft + 104, kLoopTimeId);
    screen(kLeft + 208, kPowerOnDispId);
    y += 16;
    const char* const pages[kPages] = {"组合1~5", "组合6~10", "组合11~15", "组合16~20"};
    for (int p = 0; p < kPages; ++p)
        t.controls.push_back(PushButton(kFirstPageButtonId + p, pages[p]).At(kLeft + 60 * p, y, 55, 14));
    y += 18;

    // This gives 45 + 276 + 4 - 7 = 318, just past the sixth column.
    const int width = x0 + kPitch * kCurves + 4 - kLeft;
    for (int g = 0; g < kShown; ++g) {
        const GroupIds id = IdsOf(g);
        const int top = y;
        t.controls.push_back(GroupBox(f.Item(id.enable), kFrameIds[g]).At(kLeft - 3, top, width, 5 * kRowPitch + 11));
        y += 9;
        // The enable list heads the label column, the curve names the curve columns.
        t.controls.push_back(f.Control(id.enable).At(kLeft, y, kLabelWidth, kDropHeight));
        for (int c = 0; c < kCurves; ++c)
            t.controls.push_back(Label(CDlgJlyV16Dis::kCurveNames[c]).At(x0 + kPitch * c, y + 2, kCellWidth, 8));
        y += kRowPitch;
        // The rows titled with the curves' fields' name: their label without group and curve.
        for (const int* ids : {id.kind, id.chan, id.onOff, id.color}) {
            // The first curve's field name serves as the title of the whole row.
            t.controls.push_back(Label(f.Name(ids[0])).At(kLeft, y + 2, kLabelWidth, 8));
            for (int c = 0; c < kCurves; ++c)
                t.controls.push_back(f.Control(ids[c]).At(x0 + kPitch * c, y, kCellWidth, kDropHeight));
            y += kRowPitch;
        }
        // Counted from the group's top: the frame is 71 high and the next starts at 73, leaving a
        // gap of 2.
        y = top + 5 * kRowPitch + 13;
    }
    y += 2;
    t.controls.push_back(PushButton(1087, "读取").At(kLeft + width / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(kWriteId, "写入").At(kLeft + width / 2 + 10, y, 50, 14));
    t.cx = width + 2 * kLeft - 3;
    t.cy = y + 14 + 7;
    return t;
}
