#include "pages/flow/mftradedlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfTradeDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "贸易参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 80;
    l.Row(f.Field(1384))
        .Row(f.Field(1395))
        .Row(f.Field(1385))
        .Row(f.Field(1396))
        .Row(f.Field(1386))
        .Row(f.Field(1387))
        .Row(f.Field(1388))
        .NextColumn(14)
        .Row(f.Field(1389))
        .Row(f.Field(1390))
        .Row(f.Field(1391))
        .Row(f.Field(1392))
        .Row(f.Field(1393))
        .Row(f.Field(1394))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
