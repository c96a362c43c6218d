#include "pages/lcd/lcdmanmandlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// Two columns: the modes and limits on the left, times, hysteresis and power-on state on the right.
DlgTemplate CLcdManManDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "手操参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 80;
    l.rowHeight = 18;
    l.Row(f.Field(kOutTypeCtrl))
        .Row(f.Field(kModeCtrl))
        .Row(f.Field(kLimitCtrl))
        .Row(f.Field(kAhCtrl))
        .Row(f.Field(kOutLowCtrl))
        .NextColumn(14)
        .Row(f.Field(kOutRangeCtrl))
        .Row(f.Field(kManICtrl))
        .Row(f.Field(kAllTimeCtrl))
        .Row(f.Field(kOutDvCtrl))
        .Row(f.Field(kPostCtrl))
        .Fit();
    AddReadWriteButtons(t, 20);
    return t;
}
