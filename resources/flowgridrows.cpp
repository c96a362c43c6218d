/*
 * Describes the flow meters' input and output grids as rows, each a label with a function that
 * makes the control for a column index. FlowInputSpec returns its description for the caller to
 * use, while FlowOutputTemplate hands its own straight to LcdGridTemplate.
 */
#include "resources/flowgridrows.h"

#include "pages/flow/flowaipage.h"

LcdGridSpec FlowInputSpec(UINT id, int n, std::function<std::vector<CString>(int)> signalItems,
                          std::function<std::vector<CString>(int)> unitItems, bool barGraph) {
    using P = CFlowAiPage<4>;
    // The returned function outlives this call; it refers to the page's id table itself, not to a
    // copy. The tables have four entries, so n must not exceed 4.
    auto edit = [](const int (&ctrl)[4]) { return [&ctrl](int ch) { return EditBox(ctrl[ch]); }; };
    LcdGridSpec s;
    s.id = id;
    s.caption = "输入参数";
    s.heading = "通道%d";
    s.columns = s.perBand = n;
    s.cellWidth = 70;
    s.labelWidth = 56;
    s.writeId = 1023;
    s.rows = {{"信号类型", [signalItems](int ch) { return DropList(P::kSignalCtrl[ch], signalItems(ch)); }},
              {"单位", [unitItems](int ch) { return DropList(P::kUnitCtrl[ch], unitItems(ch)); }},
              {"滤波系数", edit(P::kFilterCtrl)},
              {"量程小数点", [](int ch) { return DropList(P::kPointCtrl[ch], P::PointList().Items()); }},
              {"测量量程下限", edit(P::kLowCtrl)},
              {"测量量程上限", edit(P::kRangeCtrl)},
              {"迁移零点", edit(P::kBCtrl)},
              {"迁移比例", edit(P::kKCtrl)}};
    if (barGraph) {
        s.rows.push_back({"棒图下限", edit(P::kBangLowCtrl)});
        s.rows.push_back({"棒图上限", edit(P::kBangRangeCtrl)});
    }
    s.rows.push_back({"小信号切除", edit(P::kCutoffCtrl)});
    return s;
}

DlgTemplate FlowOutputTemplate(UINT id, int n, std::vector<CString> inputs) {
    LcdGridSpec s;
    s.id = id;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = s.perBand = n;
    s.cellWidth = 70;
    s.labelWidth = 60;
    // Each output offers the same inputs, so the index is ignored. The list is captured by value
    // because the rows keep the function.
    s.rows = LcdOutputRows([inputs](int) { return inputs; });
    // The ids of the two rows interleave: output 0 has 1298 and 1299, output 1 has 1300 and 1301.
    s.rows.push_back({"变送迁移零点", [](int o) { return EditBox(1298 + 2 * o); }});
    s.rows.push_back({"变送迁移比例", [](int o) { return EditBox(1299 + 2 * o); }});
    return LcdGridTemplate(s);
}
