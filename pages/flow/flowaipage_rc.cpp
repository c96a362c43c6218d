/*
 * Lays out a flow input page as a grid, one row per setting and one column per channel, in a
 * single band.
 */
#include "pages/flow/flowaipage.h"

#include "pages/common/pagefields.h"

DlgTemplate FlowInputTemplate(const CPageFields& f, int channels, std::vector<LcdGridRow> more) {
    using P = CFlowAiPage<4>;
    // A row of the channels' controls ctrl, titled by the name of channel 1's field.
    auto row = [&f](const int (&ctrl)[4]) -> LcdGridRow {
        // This lambda outlives the call to row, so ctrl must be a static table; a local array
        // would dangle.
        return {f.Name(ctrl[0]), [&f, &ctrl](int ch) { return f.Control(ctrl[ch]); }};
    };
    LcdGridSpec s;
    s.caption = "输入参数";
    s.columns = s.perBand = channels;
    s.cellWidth = 70;
    s.labelWidth = 56;
    s.writeId = 1023;
    s.rows = {row(P::kSignalCtrl), row(P::kUnitCtrl), row(P::kFilterCtrl), row(P::kPointCtrl),
              row(P::kLowCtrl),    row(P::kRangeCtrl), row(P::kBCtrl),     row(P::kKCtrl)};
    // Channel 1's lower-limit control decides for both bar-graph rows, which go before the cutoff
    // row to keep register order.
    if (f.Has(P::kBangLowCtrl[0])) {
        s.rows.push_back(row(P::kBangLowCtrl));
        s.rows.push_back(row(P::kBangRangeCtrl));
    }
    s.rows.push_back(row(P::kCutoffCtrl));
    s.rows.insert(s.rows.end(), more.begin(), more.end());
    return LcdGridTemplate(f, s);
}
