/*
 * Lays out the loop buttons, then the ten fields of the loop shown in two columns of five, and the
 * read and write buttons last. Both columns start at the height BqLoopButtons returns.
 */
#include "pages/controller/bq30ctrlcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

// The rows name the fields of the loop shown without the loop.
DlgTemplate BQ30CtrlCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制参数";
    const int top = BqLoopButtons(t, f.OuterItem(kCtrlTypeCombo));
    // The left column's label and control end at 7 + 44 + 80 = 131, short of the right column's
    // start at 160.
    DlgLayout l(t, 7, top), r(t, 160, top);
    for (DlgLayout* c : {&l, &r}) {
        c->labelWidth = 44;
        c->controlWidth = 80;
    }
    l.Row(f.Named(kCtrlTypeCombo))
        .Row(f.Named(kActionCombo))
        .Row(f.Named(kOutTypeCombo))
        .Row(f.Named(kCycleEdit))
        .Row(f.Named(kOutMinEdit))
        .Fit();
    r.Row(f.Named(kOutMaxEdit))
        .Row(f.Named(kSuppressEdit))
        .Row(f.Named(kPropBandEdit))
        .Row(f.Named(kIntegralEdit))
        .Row(f.Named(kDerivativeEdit))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
