#include "pages/recorder/jlyxb00naodlg.h"

#include "pages/common/pagefields.h"

namespace {

using Page = CJlyXB00NAoDlg;

constexpr int kLeft = 7;
constexpr int kTitleWidth = 52;
constexpr int kTop = 7;
constexpr int kRowPitch = 19;
constexpr int kCellHeight = 12;
constexpr int kDropHeight = 120;

// A column, titled with its fields' name ("输出类型" of "输出通道1输出类型").
struct Column {
    int (*id)(int o);
    int width;
};
constexpr Column kColumns[] = {
    {&Page::ChanId, 50},  {&Page::TypeId, 50}, {&Page::LowId, 42},
    {&Page::RangeId, 42}, {&Page::KId, 42},    {&Page::BId, 42},
};

}  // namespace

DlgTemplate CJlyXB00NAoDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    t.cx = 366;
    t.cy = 294;
    int x = kLeft + kTitleWidth + 2;
    for (const Column& c : kColumns) {
        // The page binds the channel codes itself: no field names that column.
        const CString title = c.id == &ChanId ? CString("输入通道") : f.Name(c.id(0));
        t.controls.push_back(Label(title).At(x, kTop, c.width, 8));
        x += c.width + 4;
    }
    for (int o = 0; o < kOutputs; ++o) {
        const int y = kTop + 12 + kRowPitch * o;
        t.controls.push_back(
            Label(CString::Formatted("输出通道%d：", o + 1), TitleId(o)).At(kLeft, y + 2, kTitleWidth, 8));
        x = kLeft + kTitleWidth + 2;
        for (const Column& c : kColumns) {
            const int id = c.id(o);
            // The channel codes are filled by the page; the operator may type one too.
            DlgControl ctl = c.id == &ChanId ? DropCombo(id) : f.Control(id);
            const bool list = c.id == &ChanId || c.id == &TypeId;
            t.controls.push_back(ctl.At(x, y, c.width, list ? kDropHeight : kCellHeight));
            x += c.width + 4;
        }
    }
    const int y = t.cy - 14 - 7;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    return t;
}
