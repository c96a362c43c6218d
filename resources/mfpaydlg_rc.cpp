/*
 * Lays out the payment page as one column: the tariff switch, four time rows for the peak and
 * valley periods, then the prices and the amount control. The hour entries are borrowed from
 * CMfClassDlg.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfclassdlg.h"
#include "pages/flow/mfpaydlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfPayDlgTemplate() {
    using Page = CMfPayDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "付费参数";
    const std::vector<CString> hours = CMfClassDlg::HourItems();
    const std::vector<CString> minutes = Page::MinuteItems();
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 70;
    l.Row("分时计费", DropList(1549, Page::kTariffs.Items()));
    const char* periods[] = {"峰值起始", "峰值结束", "谷值起始", "谷值结束"};
    // Each period takes two consecutive ids, hour then minute: i = 0 gives 1550 and 1551, i = 3
    // gives 1556 and 1557. A fifth period would run into 1558, the first price edit.
    for (int i = 0; i < 4; ++i)
        l.Line({Label(periods[i]).At(0, 2, 40, 8), DropList(1550 + 2 * i, hours).At(0, 0, 32, 100),
                Label("时").At(0, 2, 10, 8), DropList(1551 + 2 * i, minutes).At(0, 0, 32, 100),
                Label("分").At(0, 2, 10, 8)},
               2);
    l.Row("峰值单价", EditBox(1558))
        .Row("谷值单价", EditBox(1559))
        .Row("平值单价", EditBox(1560))
        .Row("余量控制", DropList(1561, Page::kAmountCtrls.Items()))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
