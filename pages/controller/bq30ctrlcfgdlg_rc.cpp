#include "pages/controller/bq30ctrlcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

// The rows name the fields of the loop shown without the loop.
DlgTemplate BQ30CtrlCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制参数";
    const int top = BqLoopButtons(t);
    DlgLayout l(t, 7, top), r(t, 160, top);
    for (DlgLayout* c : {&l, &r}) {
        c->labelWidth = 44;
        c->controlWidth = 80;
    }
    l.Row(f.Name(kCtrlTypeCombo), f.Control(kCtrlTypeCombo))
        .Row(f.Name(kActionCombo), f.Control(kActionCombo))
        .Row(f.Name(kOutTypeCombo), f.Control(kOutTypeCombo))
        .Row(f.Name(kCycleEdit), f.Control(kCycleEdit))
        .Row(f.Name(kOutMinEdit), f.Control(kOutMinEdit))
        .Fit();
    r.Row(f.Name(kOutMaxEdit), f.Control(kOutMaxEdit))
        .Row(f.Name(kSuppressEdit), f.Control(kSuppressEdit))
        .Row(f.Name(kPropBandEdit), f.Control(kPropBandEdit))
        .Row(f.Name(kIntegralEdit), f.Control(kIntegralEdit))
        .Row(f.Name(kDerivativeEdit), f.Control(kDerivativeEdit))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
