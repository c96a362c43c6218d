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
    l.Row("控制类型", f.Control(kCtrlTypeCombo))
        .Row("作用方式", f.Control(kActionCombo))
        .Row("输出类型", f.Control(kOutTypeCombo))
        .Row("输出周期", f.Control(kCycleEdit))
        .Row("输出下限", f.Control(kOutMinEdit))
        .Fit();
    r.Row("输出上限", f.Control(kOutMaxEdit))
        .Row("抑制系数", f.Control(kSuppressEdit))
        .Row("比例带", f.Control(kPropBandEdit))
        .Row("积分时间", f.Control(kIntegralEdit))
        .Row("微分时间", f.Control(kDerivativeEdit))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
