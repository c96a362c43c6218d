/*
 * Describes the alarm page, template 343, as a grid of eight channels by five rows. Each row's
 * function makes the control for a given channel, with its id taken from the page class, so
 * template and page share one numbering.
 */
#include "pages/led/ledxj4almdlg.h"
#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

namespace {
using Page = CXjAlmPage<8>;
}  // namespace

DlgTemplate LedXJ4AlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 343;
    s.caption = "报警参数";
    s.heading = "通道%d";
    s.columns = 8;
    // Four of the eight columns to a band makes two bands, each needing 40 + 4 * 46 = 224 units
    // for labels and cells.
    s.perBand = 4;
    s.cellWidth = 46;
    s.labelWidth = 40;
    s.rows = {{"输入通道", [](int c) { return DropList(Page::ChanCtrl(c), kXj4ChannelList.Items()); }},
              {"报警类型", [](int c) { return DropList(Page::TypeCtrl(c), kXjAlarmTypeList.Items()); }},
              {"小数点", [](int c) { return DropList(Page::PointCtrl(c), kDecimalPointList.Items()); }},
              {"报警值", [](int c) { return EditBox(Page::ValueCtrl(c)); }},
              {"报警回差", [](int c) { return EditBox(Page::BandCtrl(c)); }}};
    return LcdGridTemplate(s);
}
