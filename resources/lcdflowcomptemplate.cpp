/*
 * Builds the compensation dialogs that differ in their id, signal and fluid lists and fluid data
 * rows. The layout is filled column by column from the left, then fitted, and the two buttons are
 * placed from the fitted size.
 */
#include "resources/lcdflowcomptemplate.h"

#include "pages/lcd/lcdflowcomppage.h"
#include "platform/dlglayout.h"

// The two lists are taken by value so that they can be moved into their controls.
DlgTemplate LcdFlowCompTemplate(UINT id, std::vector<CString> signals, std::vector<CString> fluids,
                                const std::vector<LcdCompRow>& fluidData) {
    using P = CLcdFlowCompPage;
    DlgTemplate t;
    t.id = id;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 66;
    l.rowHeight = 16;
    l.BeginGroup("流量补偿模型")
        .Row("信号类型", DropList(P::kSignal, std::move(signals)))
        .Row("流体类型", DropList(P::kFluid, std::move(fluids)).At(0, 0, 66, 100))
        .EndGroup()
        .Row("工况大气压", EditBox(P::kAtmPress))
        .Line({Label("小信号切除").At(0, 2, 48, 8), EditBox(P::kCutoff).At(0, 0, 56, 12), Label("％").At(0, 2, 8, 8)}, 4);
    // The caller's rows follow the fixed ones in the left column, in the order given.
    for (const LcdCompRow& r : fluidData) l.Row(r.label, r.field);
    l.NextColumn(12);
    // Reads kKCtrl[0] to kKCtrl[8], so the table needs at least nine ids.
    for (int n = 0; n < 9; ++n) l.Row(CString::Formatted("流量系数K%d", n), EditBox(P::kKCtrl[n]));
    l.NextColumn(12)
        .BeginGroup("自动演算")
        .Row("自动演算", DropList(P::kAutoCalc, {"关闭", "打开"}))
        .Row("瞬时流量", EditBox(P::kInstFlow))
        .Row("工作流量", EditBox(P::kWorkFlow))
        .Row("工作温度", EditBox(P::kWorkTemp))
        .Row("工作压力", EditBox(P::kWorkPress))
        .Row("演算结果", EditBox(P::kCalcResult, ES_READONLY))
        .EndGroup()
        .Fit();
    // Must follow Fit(), since the buttons are placed by the final width and height.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
