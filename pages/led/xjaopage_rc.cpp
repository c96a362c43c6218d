#include "pages/common/pagefields.h"
#include "pages/led/xjaopage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
DlgTemplate CXjAoPage<N>::GridTemplate(const CPageFields& f, const char* caption, const char* heading, int perBand,
                                       int cellWidth, std::vector<LcdGridRow> more) {
    LcdGridSpec s;
    s.caption = caption;
    s.heading = heading;
    s.columns = N;
    s.perBand = perBand;
    s.cellWidth = cellWidth;
    s.labelWidth = 52;
    s.rows = {{"变送方式", [&f](int c) { return f.Control(TypeCtrl(c)); }},
              {"输入通道", [&f](int c) { return f.Control(SignalCtrl(c)); }},
              {"小数点", [&f](int c) { return f.Control(PointCtrl(c)); }},
              {"输出迁移零点", [&f](int c) { return f.Control(OutbCtrl(c)); }},
              {"输出迁移比例", [&f](int c) { return f.Control(OutkCtrl(c)); }},
              {"变送量程下限", [&f](int c) { return f.Control(OutlowCtrl(c)); }},
              {"变送量程上限", [&f](int c) { return f.Control(OutrangeCtrl(c)); }}};
    s.rows.insert(s.rows.end(), more.begin(), more.end());
    return LcdGridTemplate(s);
}

template DlgTemplate CXjAoPage<4>::GridTemplate(const CPageFields&, const char*, const char*, int, int,
                                                std::vector<LcdGridRow>);
template DlgTemplate CXjAoPage<8>::GridTemplate(const CPageFields&, const char*, const char*, int, int,
                                                std::vector<LcdGridRow>);
