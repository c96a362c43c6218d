#include "pages/lcd/lcdflowcomppage.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// On the left the group "流量补偿模型", the pressure and cut-off and the page's fluid data; the
// coefficients K0..K8 in the middle; the group "自动演算" on the right; "读取" and "写入" at the
// bottom.
DlgTemplate CLcdFlowCompPage::CompTemplate(const CPageFields& f, std::initializer_list<int> fluidData) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 66;
    l.rowHeight = 16;
    l.BeginGroup("流量补偿模型")
        .Row(f.Field(kSignal))
        .Row(f.Field(kFluid).At(0, 0, 66, 100))
        .EndGroup()
        .Row(f.Field(kAtmPress))
        .Line({Label(f.Label(kCutoff)).At(0, 2, 48, 8), f.Control(kCutoff).At(0, 0, 56, 12), Label("％").At(0, 2, 8, 8)},
              4);
    for (int ctrl : fluidData) l.Row(f.Field(ctrl));
    l.NextColumn(12);
    for (int ctrl : kKCtrl) l.Row(f.Field(ctrl));
    l.NextColumn(12)
        .BeginGroup("自动演算")
        .Row(f.Field(kAutoCalc))
        .Row(f.Field(kInstFlow))
        .Row(f.Field(kWorkFlow))
        .Row(f.Field(kWorkTemp))
        .Row(f.Field(kWorkPress))
        .Row(f.Field(kCalcResult).Style(ES_READONLY))
        .EndGroup()
        .Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
