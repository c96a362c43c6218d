/*
 * Builds dialog template 385 by hand: a line of screen settings, a line of page buttons, then one
 * frame per shown curve group. Each frame holds an enable list, the curve names and four rows of
 * lists, one list per curve. A single y runs down the page and is reset from each frame's top, so
 * the blocks must be added in this order.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/jlyv32disdlg.h"

namespace {

using Page = CJlyV32DisDlg;

constexpr int kLeft = 7;
constexpr int kLabelWidth = 34;
constexpr int kCellWidth = 44;
constexpr int kPitch = 46;
constexpr int kRowPitch = 12;
constexpr int kDropHeight = 120;

}  // namespace

DlgTemplate JlyV32DisDlgTemplate() {
    DlgTemplate t;
    t.id = 385;
    t.caption = "显示组态";
    int y = 7;
    const int x0 = kLeft + kLabelWidth + 4;
    // Reads y when called, so the three calls below share one line until y moves. A label and its
    // list take 98, which fits the step of 104 between calls.
    auto screen = [&](int x, const char* label, int id, std::vector<CString> items) {
        t.controls.push_back(Label(label).At(x, y + 2, 46, 8));
        t.controls.push_back(DropList(id, std::move(items)).At(x + 48, y, 50, kDropHeight));
    };
    screen(kLeft, "关闭液晶显示", Page::kLedOffTypeId, CDlgJlyV16Dis::kLedOffTypeList.Items());
    screen(kLeft + 104, "循环间隔", Page::kLoopTimeId, CDlgJlyV16Dis::kLoopTimeList.Items());
    screen(kLeft + 208, "开机画面", Page::kPowerOnDispId, CDlgJlyV16Dis::kPowerOnDispList.Items());
    y += 16;
    const char* const pages[Page::kPages] = {"组合1~5", "组合6~10", "组合11~15", "组合16~20"};
    // Button ids run on from kFirstPageButtonId in the order of the captions.
    for (int p = 0; p < Page::kPages; ++p)
        t.controls.push_back(PushButton(Page::kFirstPageButtonId + p, pages[p]).At(kLeft + 60 * p, y, 55, 14));
    y += 18;

    // These lists are made once and serve each group. The row table in the loop points at them, so
    // they must stay alive until it ends.
    const std::vector<CString> kinds = Page::kKindList.Items();
    const std::vector<CString> channels = Page::ChannelItems();
    const std::vector<CString> onOff = CDlgJlyV16Dis::kCurveOnOffList.Items();
    const std::vector<CString> colors = CDlgJlyV16Dis::kCurveColorList.Items();
    const int width = x0 + kPitch * Page::kCurves + 4 - kLeft;
    for (int g = 0; g < Page::kShown; ++g) {
        const Page::GroupIds id = Page::IdsOf(g);
        // Kept because both the frame and the start of the next group are measured from it.
        const int top = y;
        t.controls.push_back(GroupBox(CString::Formatted("曲线组合%d", g + 1), Page::kFrameIds[g])
                                 .At(kLeft - 3, top, width, 5 * kRowPitch + 11));
        y += 9;
        // The enable list heads the label column, the curve names the curve columns.
        t.controls.push_back(
            DropList(id.enable, CDlgJlyV16Dis::kGroupOnOffList.Items()).At(kLeft, y, kLabelWidth, kDropHeight));
        for (int c = 0; c < Page::kCurves; ++c)
            t.controls.push_back(Label(CDlgJlyV16Dis::kCurveNames[c]).At(x0 + kPitch * c, y + 2, kCellWidth, 8));
        y += kRowPitch;
        // One line of lists: ids points to an id per curve in the current group, items to one of
        // the lists above. It owns neither, and ids must hold at least kCurves entries.
        struct Row {
            const char* label;
            const int* ids;
            const std::vector<CString>* items;
        };
        const Row rows[] = {{"类型", id.kind, &kinds}, {"通道", id.chan, &channels}, {"显示", id.onOff, &onOff},
                            {"颜色", id.color, &colors}};
        for (const Row& r : rows) {
            t.controls.push_back(Label(r.label).At(kLeft, y + 2, kLabelWidth, 8));
            for (int c = 0; c < Page::kCurves; ++c)
                t.controls.push_back(DropList(r.ids[c], *r.items).At(x0 + kPitch * c, y, kCellWidth, kDropHeight));
            y += kRowPitch;
        }
        // The rows end at top + 69 and the frame at top + 71, so the next group starts at top + 73
        // with a gap of 2.
        y = top + 5 * kRowPitch + 13;
    }
    y += 2;
    t.controls.push_back(PushButton(1087, "读取").At(kLeft + width / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(Page::kWriteId, "写入").At(kLeft + width / 2 + 10, y, 50, 14));
    // The frame starts at 4, so this leaves a margin of 7 to its right.
    t.cx = width + 2 * kLeft - 3;
    t.cy = y + 14 + 7;
    return t;
}
