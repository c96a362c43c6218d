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
    l.Row(f.Field(kTariffId));
    // A period's title (what its hour and minute are named under) stands once before its lists.
    for (int i = 0; i < 4; ++i)
        l.Line({Label(f.Item(kPeriodHourIds[i])).At(0, 2, 40, 8), f.Control(kPeriodHourIds[i]).At(0, 0, 32, 100),
                Label("时").At(0, 2, 10, 8), f.Control(kPeriodMinuteIds[i]).At(0, 0, 32, 100),
                Label("分").At(0, 2, 10, 8)},
               2);
    for (int id : {kHighPriceId, kLowPriceId, kNormalPriceId, kAmountCtrlId}) l.Row(f.Field(id));
    l.Fit();
    AddReadWriteButtons(t);
    return t;
}
