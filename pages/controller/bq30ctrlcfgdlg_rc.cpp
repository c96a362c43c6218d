#include "pages/controller/bq30ctrlcfgdlg.h"

#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"

DlgTemplate BQ30CtrlCfgDlg::Template(const CPageFields&) {
    DlgTemplate t;
    t.caption = "控制参数";
    const int top = BqLoopButtons(t);
    DlgLayout l(t, 7, top), r(t, 160, top);
    for (DlgLayout* c : {&l, &r}) {
        c->labelWidth = 44;
        c->controlWidth = 80;
    }
    l.Row("控制类型", DropList(1668, kBq30CtrlTypeList.Items()))
        .Row("作用方式", DropList(1661, kBq30ActionList.Items()))
        .Row("输出类型", DropList(1662, kBq30LoopOutTypeList.Items()))
        .Row("输出周期", EditBox(1663))
        .Row("输出下限", EditBox(1664))
        .Fit();
    r.Row("输出上限", EditBox(1665))
        .Row("抑制系数", EditBox(1666))
        .Row("比例带", EditBox(1588))
        .Row("积分时间", EditBox(1589))
        .Row("微分时间", EditBox(1590))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
