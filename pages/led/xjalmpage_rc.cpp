/*
 * Turns the five alarm fields into grid rows, each naming its label and finding a column's control
 * through a function, and leaves banding and placement to LcdGridTemplate.
 */
#include "pages/common/pagefields.h"
#include "pages/led/xjalmpage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
DlgTemplate CXjAlmPage<N>::GridTemplate(const CPageFields& f, const char* caption, int perBand) {
    LcdGridSpec s;
    s.caption = caption;
    s.columns = N;
    s.perBand = perBand;
    s.cellWidth = 46;
    s.labelWidth = 40;
    // A row of a field per column, titled with the fields' name ("报警类型" of "报警1报警类型").
    auto row = [&f](int (*ctrl)(int)) {
        // ctrl is captured by value because the cell function outlives this call; f is only
        // referenced and must last until the template is built.
        return LcdGridRow{f.Name(ctrl(0)), [&f, ctrl](int c) { return f.Control(ctrl(c)); }};
    };
    s.rows = {row(&ChanCtrl), row(&TypeCtrl), row(&PointCtrl), row(&ValueCtrl), row(&BandCtrl)};
    return LcdGridTemplate(f, s);
}

// Another output count needs its own line here to link.
template DlgTemplate CXjAlmPage<8>::GridTemplate(const CPageFields&, const char*, int);
template DlgTemplate CXjAlmPage<16>::GridTemplate(const CPageFields&, const char*, int);
