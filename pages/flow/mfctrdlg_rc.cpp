/*
 * Stacks the six batch settings in one column and adds the shared read and write buttons.
 */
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
    // The kSumId row passes its own spaced label; its control still comes from the description.
    l.Row(f.Field(kOnoffId))
        .Row(f.Field(kStartId))
        .Row(f.Field(kOutId))
        .Row(f.Field(kAutozeroId))
        .Row("控  制  值", f.Control(kSumId))
        .Row(f.Field(kDbandId))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
