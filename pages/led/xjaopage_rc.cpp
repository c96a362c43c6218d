/*
 * Builds the output pages' template from seven fixed rows plus those the caller supplies, and lets
 * LcdGridTemplate arrange the columns in bands. A caller's rows carry their own label and cell
 * function, so a page can show an extra field without changing this code.
 */
#include "pages/common/pagefields.h"
#include "pages/led/xjaopage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
DlgTemplate CXjAoPage<N>::GridTemplate(const CPageFields& f, const char* caption, int perBand, int cellWidth,
                                       std::vector<LcdGridRow> more) {
    LcdGridSpec s;
    s.caption = caption;
    s.columns = N;
    s.perBand = perBand;
    s.cellWidth = cellWidth;
    s.labelWidth = 52;
    // A row of a field per column, titled with the fields' name ("小数点" of "输出1小数点").
    auto row = [&f](int (*ctrl)(int)) {
        return LcdGridRow{f.Name(ctrl(0)), [&f, ctrl](int c) { return f.Control(ctrl(c)); }};
    };
    s.rows = {row(&TypeCtrl), row(&SignalCtrl), row(&PointCtrl), row(&OutbCtrl),
              row(&OutkCtrl), row(&OutlowCtrl), row(&OutrangeCtrl)};
    // Extra rows come last on screen even if their register lies earlier, as the output signal's
    // 76 does; an empty vector adds nothing.
    s.rows.insert(s.rows.end(), more.begin(), more.end());
    return LcdGridTemplate(f, s);
}

// The header only forward-declares LcdGridRow, so code that passes such a vector also needs
// resources/lcdchannelgrid.h.
template DlgTemplate CXjAoPage<4>::GridTemplate(const CPageFields&, const char*, int, int,
                                                std::vector<LcdGridRow>);
template DlgTemplate CXjAoPage<8>::GridTemplate(const CPageFields&, const char*, int, int,
                                                std::vector<LcdGridRow>);
