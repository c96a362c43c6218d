/*
 * Lays out batch and valve or pump settings as two stacked groups on the left and the preset
 * amounts as a group on the right. The preset rows are generated from the page's id table, and the
 * buttons go below everything after fitting.
 */
#include "pages/flow/mfcqualitydlg.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate MfcQualityDlgTemplate() {
    using P = MfcQualityDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "定量、阀泵、常用";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 70;
    l.BeginGroup("定量")
        .Row("定量单位", DropList(2011, P::UnitList().Items()))
        .Row("定量", EditBox(2012))
        .Row("发料批数", EditBox(2013))
        .Row("发料间隔", EditBox(2014))
        .EndGroup()
        .BeginGroup("阀泵")
        .Row("阀门数量", DropList(2015, P::ValveList().Items()))
        .Row("大阀提前", EditBox(2016))
        .Row("小阀提前", EditBox(2017))
        .Row("关泵提前", EditBox(2018))
        .Row("开泵延时", EditBox(2019))
        .EndGroup();
    // The group stays open here so that the loop can add its rows to it; EndGroup follows the
    // loop.
    l.NextColumn().BeginGroup("常用").Row("常用组数", DropList(2020, P::PresetCountList().Items()));
    // Labels count from 1 and the table from 0: kPresetCtrl[0] is labelled "常用量1".
    for (int i = 0; i < P::kPresets; ++i) l.Row(CString::Formatted("常用量%d", i + 1), EditBox(P::kPresetCtrl[i]));
    l.EndGroup().Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
