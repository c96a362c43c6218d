#include "resources/pagetemplates.h"

#include <algorithm>

#include "pages/led/ledppidsvdlg.h"
#include "platform/dlglayout.h"

// 60 segments in 4 columns (1-15, 16-30, 31-45, 46-60): per row the segment number, its
// time and its set value; the program's header fields above them.
DlgTemplate LedPPidSvDlgTemplate() {
    const int firstOfColumn[] = {1, 16, 31, 46};
    const int lastOfColumn[] = {15, 30, 45, 60};
    constexpr int kNumber = 14, kTime = 34, kValue = 44, kColumn = kNumber + kTime + kValue + 4 + 10;
    constexpr int kRow = 13;
    DlgTemplate t;
    t.id = 179;
    t.caption = "曲线设定";
    DlgLayout l(t);
    l.labelWidth = 36;
    l.controlWidth = 44;
    l.Line({Label("时间单位").At(0, 0, 36, 8), DropList(1080, {"秒", "分"}).At(0, 0, 40, 60),
            Label("起始段号").At(0, 0, 36, 8), EditBox(1102).At(0, 0, 34, 12), Label("循环段号").At(0, 0, 36, 8),
            EditBox(1101).At(0, 0, 34, 12), Label("段回差").At(0, 0, 28, 8), EditBox(1103).At(0, 0, 44, 12)},
           6);
    const int top = 7 + 20;
    int bottom = top;
    for (int c = 0; c < 4; ++c) {
        const int x = 7 + c * kColumn;
        t.controls.push_back(Label("时间").At(x + kNumber + 2, top, kTime, 8));
        t.controls.push_back(Label("设定值").At(x + kNumber + kTime + 4, top, kValue, 8));
        for (int n = firstOfColumn[c]; n <= lastOfColumn[c]; ++n) {
            const int y = top + 12 + (n - firstOfColumn[c]) * kRow;
            const int id = CLedPPidSvDlg::TimeControl(n);
            t.controls.push_back(Label(CString::Formatted("%d", n)).At(x, y + 2, kNumber, 8));
            t.controls.push_back(EditBox(id).At(x + kNumber + 2, y, kTime, 12));
            t.controls.push_back(EditBox(id + 1).At(x + kNumber + kTime + 4, y, kValue, 12));
            bottom = std::max(bottom, y + 12);
        }
    }
    l.Fit();
    const int y = bottom + 8;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    t.cx = std::max(t.cx, 7 + 4 * kColumn);
    return t;
}
