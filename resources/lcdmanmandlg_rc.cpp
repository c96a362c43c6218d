/*
 * Builds the manual station's parameter dialog. Ids come from the page class and the list entries
 * from its tables, so the template repeats neither. The rows are laid out and fitted first, and
 * the buttons are then added below.
 */
#include "pages/lcd/lcdmanmandlg.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

// Two columns: the modes and limits on the left, times, hysteresis and power-on state on the right.
DlgTemplate LcdManManDlgTemplate() {
    using P = CLcdManManDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "手操参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 80;
    l.rowHeight = 18;
    l.Row("输出类型", DropList(P::kOutTypeCtrl, kLcdManOutTypeList.Items()))
        .Row("手动方式", DropList(P::kModeCtrl, kLcdManModeList.Items()))
        .Row("限位方式", DropList(P::kLimitCtrl, kLcdManLimitList.Items()))
        .Row("切换限幅", EditBox(P::kAhCtrl))
        .Row("输出下限", EditBox(P::kOutLowCtrl))
        .NextColumn(14)
        .Row("输出上限", EditBox(P::kOutRangeCtrl))
        .Row("积分时间", EditBox(P::kManICtrl))
        .Row("行程时间", EditBox(P::kAllTimeCtrl))
        .Row("输出回差", EditBox(P::kOutDvCtrl))
        .Row("上电模式", DropList(P::kPostCtrl, kLcdManPowerOnList.Items()))
        .Fit();
    // Valid only after Fit(). The buttons reach from 60 left of the centre to 60 right of it, with
    // a gap of 20 between them.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    // Adds the button height and a margin of 7 below it.
    t.cy = y + 14 + 7;
    return t;
}
