/*
 * Describes the output page, template 341, as a grid of four channels by seven rows. The row
 * functions ask the page class for each control's id, so a change of numbering there reaches the
 * template without an edit here.
 */
#include "pages/led/ledxj4aodlg.h"
#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXJ4AoDlgTemplate() {
    using Page = CXjAoPage<4>;
    LcdGridSpec s;
    s.id = 341;
    s.caption = "输出参数";
    s.heading = "通道%d";
    s.columns = 4;
    s.perBand = 4;
    s.cellWidth = 46;
    // Wider than the alarm page's 40 because captions here run to six characters. With four cells
    // of 46 the band takes 52 + 184 = 236 units.
    s.labelWidth = 52;
    s.rows = {{"变送方式", [](int c) { return DropList(Page::TypeCtrl(c), kXj4AoModeList.Items()); }},
              {"输入通道", [](int c) { return DropList(Page::SignalCtrl(c), kXj4ChannelList.Items()); }},
              {"小数点", [](int c) { return DropList(Page::PointCtrl(c), kDecimalPointList.Items()); }},
              {"输出迁移零点", [](int c) { return EditBox(Page::OutbCtrl(c)); }},
              {"输出迁移比例", [](int c) { return EditBox(Page::OutkCtrl(c)); }},
              {"变送量程下限", [](int c) { return EditBox(Page::OutlowCtrl(c)); }},
              {"变送量程上限", [](int c) { return EditBox(Page::OutrangeCtrl(c)); }}};
    return LcdGridTemplate(s);
}
