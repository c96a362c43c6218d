#include "pages/recorder/jlyv16aodlg.h"

#include "pages/common/pagefields.h"

namespace {

using Page = CJlyV16AoDlg;

constexpr int kLeft = 7;
constexpr int kTitleWidth = 52;
constexpr int kTop = 7;
constexpr int kRowPitch = 19;
constexpr int kCellHeight = 12;
constexpr int kDropHeight = 120;

// A column titled with its fields' name ("输出类型" of "输出通道1输出类型").
struct Column {
    int baseId;
    int width;
};
constexpr Column kColumns[] = {
    {Page::kChannelId, 50}, {Page::kTypeId, 50}, {Page::kLowId, 42},
    {Page::kRangeId, 42},   {Page::kKId, 42},    {Page::kBId, 42},
};

}  // namespace

DlgTemplate CJlyV16AoDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    t.cx = 366;
    t.cy = 294;

    // The source entries of the first recorder; the page sets those of the model shown.
    std::vector<CString> sources;
    for (int n = 1; n <= 60; ++n) sources.push_back(CString::Formatted("通道%d", n));

    int x = kLeft + kTitleWidth + 2;
    for (const Column& c : kColumns) {
        t.controls.push_back(Label(f.Name(c.baseId)).At(x, kTop, c.width, 8));
        x += c.width + 4;
    }
    for (int o = 0; o < kOutputs; ++o) {
        const int y = kTop + 12 + kRowPitch * o;
        t.controls.push_back(
            Label(CString::Formatted("输出通道%d：", o + 1), kTitleId + o).At(kLeft, y + 2, kTitleWidth, 8));
        x = kLeft + kTitleWidth + 2;
        for (const Column& c : kColumns) {
            DlgControl ctl = c.baseId == kChannelId ? DropList(c.baseId + o, sources) : f.Control(c.baseId + o);
            const bool list = ctl.kind == WndKind::ComboList;
            t.controls.push_back(ctl.At(x, y, c.width, list ? kDropHeight : kCellHeight));
            x += c.width + 4;
        }
    }
    const int y = t.cy - 14 - 7;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    return t;
}
