#include "pages/flow/mfctrdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMFCtrDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "定量控制";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 80;
    l.Row(f.Field(1562))
        .Row(f.Field(1563))
        .Row(f.Field(1564))
        .Row(f.Field(1565))
        .Row("控  制  值", f.Control(1566))
        .Row(f.Field(1567))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
