#include "pages/flow/mfpaydlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfPayDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "付费参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 70;
    l.Row(f.Field(1549));
    // A period's label stands once before its hour and minute lists.
    const char* periods[] = {"峰值起始", "峰值结束", "谷值起始", "谷值结束"};
    for (int i = 0; i < 4; ++i)
        l.Line({Label(periods[i]).At(0, 2, 40, 8), f.Control(1550 + 2 * i).At(0, 0, 32, 100),
                Label("时").At(0, 2, 10, 8), f.Control(1551 + 2 * i).At(0, 0, 32, 100), Label("分").At(0, 2, 10, 8)},
               2);
    l.Row(f.Field(1558)).Row(f.Field(1559)).Row(f.Field(1560)).Row(f.Field(1561)).Fit();
    AddReadWriteButtons(t);
    return t;
}
