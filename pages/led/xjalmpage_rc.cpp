#include "pages/common/pagefields.h"
#include "pages/led/xjalmpage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
DlgTemplate CXjAlmPage<N>::GridTemplate(const CPageFields& f, const char* caption, const char* heading,
                                        int perBand) {
    LcdGridSpec s;
    s.caption = caption;
    s.heading = heading;
    s.columns = N;
    s.perBand = perBand;
    s.cellWidth = 46;
    s.labelWidth = 40;
    s.rows = {{"输入通道", [&f](int c) { return f.Control(ChanCtrl(c)); }},
              {"报警类型", [&f](int c) { return f.Control(TypeCtrl(c)); }},
              {"小数点", [&f](int c) { return f.Control(PointCtrl(c)); }},
              {"报警值", [&f](int c) { return f.Control(ValueCtrl(c)); }},
              {"报警回差", [&f](int c) { return f.Control(BandCtrl(c)); }}};
    return LcdGridTemplate(s);
}

template DlgTemplate CXjAlmPage<8>::GridTemplate(const CPageFields&, const char*, const char*, int);
template DlgTemplate CXjAlmPage<16>::GridTemplate(const CPageFields&, const char*, const char*, int);
