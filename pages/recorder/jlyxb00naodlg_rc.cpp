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

struct Column {
    const char* title;
    int (*id)(int o);
    int width;
};
constexpr Column kColumns[] = {
    {"输入通道", &Page::ChanId, 50}, {"输出类型", &Page::TypeId, 50}, {"输出下限", &Page::LowId, 42},
    {"输出上限", &Page::RangeId, 42}, {"迁移系数", &Page::KId, 42},   {"迁移零点", &Page::BId, 42},
};

}  // namespace

DlgTemplate CJlyXB00NAoDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    t.cx = 366;
    t.cy = 294;
    int x = kLeft + kTitleWidth + 2;
    for (const Column& c : kColumns) {
        t.controls.push_back(Label(c.title).At(x, kTop, c.width, 8));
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
