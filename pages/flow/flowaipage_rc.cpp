#include "pages/flow/flowaipage.h"

#include "pages/common/pagefields.h"

DlgTemplate FlowInputTemplate(const CPageFields& f, int channels, std::vector<LcdGridRow> more) {
    using P = CFlowAiPage<4>;
    auto cell = [&f](const int (&ctrl)[4]) { return [&f, &ctrl](int ch) { return f.Control(ctrl[ch]); }; };
    LcdGridSpec s;
    s.caption = "输入参数";
    s.heading = "通道%d";
    s.columns = s.perBand = channels;
    s.cellWidth = 70;
    s.labelWidth = 56;
    s.writeId = 1023;
    s.rows = {{"信号类型", cell(P::kSignalCtrl)},     {"单位", cell(P::kUnitCtrl)},
              {"滤波系数", cell(P::kFilterCtrl)},     {"量程小数点", cell(P::kPointCtrl)},
              {"测量量程下限", cell(P::kLowCtrl)},   {"测量量程上限", cell(P::kRangeCtrl)},
              {"迁移零点", cell(P::kBCtrl)},          {"迁移比例", cell(P::kKCtrl)}};
    if (f.Has(P::kBangLowCtrl[0])) {
        s.rows.push_back({"棒图下限", cell(P::kBangLowCtrl)});
        s.rows.push_back({"棒图上限", cell(P::kBangRangeCtrl)});
    }
    s.rows.push_back({"小信号切除", cell(P::kCutoffCtrl)});
    s.rows.insert(s.rows.end(), more.begin(), more.end());
    return LcdGridTemplate(s);
}
