#include "pages/common/pagefields.h"
#include "pages/led/xjalmpage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
std::vector<LcdGridRow> CXjAlmPage<N>::GridRows(const CPageFields& f) {
    return {{"输入通道", [&f](int c) { return f.Control(ChanCtrl(c)); }},
            {"报警类型", [&f](int c) { return f.Control(TypeCtrl(c)); }},
            {"小数点", [&f](int c) { return f.Control(PointCtrl(c)); }},
            {"报警值", [&f](int c) { return f.Control(ValueCtrl(c)); }},
            {"报警回差", [&f](int c) { return f.Control(BandCtrl(c)); }}};
}

template std::vector<LcdGridRow> CXjAlmPage<8>::GridRows(const CPageFields&);
template std::vector<LcdGridRow> CXjAlmPage<16>::GridRows(const CPageFields&);
