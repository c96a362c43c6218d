#include "pages/common/pagefields.h"
#include "pages/led/xjaopage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
std::vector<LcdGridRow> CXjAoPage<N>::GridRows(const CPageFields& f) {
    return {{"变送方式", [&f](int c) { return f.Control(TypeCtrl(c)); }},
            {"输入通道", [&f](int c) { return f.Control(SignalCtrl(c)); }},
            {"小数点", [&f](int c) { return f.Control(PointCtrl(c)); }},
            {"输出迁移零点", [&f](int c) { return f.Control(OutbCtrl(c)); }},
            {"输出迁移比例", [&f](int c) { return f.Control(OutkCtrl(c)); }},
            {"变送量程下限", [&f](int c) { return f.Control(OutlowCtrl(c)); }},
            {"变送量程上限", [&f](int c) { return f.Control(OutrangeCtrl(c)); }}};
}

template std::vector<LcdGridRow> CXjAoPage<4>::GridRows(const CPageFields&);
template std::vector<LcdGridRow> CXjAoPage<8>::GridRows(const CPageFields&);
