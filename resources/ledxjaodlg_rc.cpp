/*
 * Describes eight outputs by eight rows as a grid, template 207, with control ids from the page
 * class, then gives the last row's label an id so that the page can reach it.
 */
#include "pages/led/ledxjaodlg.h"
#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXjAoDlgTemplate() {
    using Page = CLedXjAoDlg;
    LcdGridSpec s;
    s.id = 207;
    s.caption = "输出通道";
    s.heading = "输出%d";
    s.columns = 8;
    // All eight outputs sit in one band, 52 + 8 * 44 = 404 units wide.
    s.perBand = 8;
    s.cellWidth = 44;
    s.labelWidth = 52;
    s.rows = {{"变送方式", [](int c) { return DropList(Page::TypeCtrl(c), kXjAoModeList.Items()); }},
              {"输入通道", [](int c) { return DropList(Page::SignalCtrl(c), kXjChannelList.Items()); }},
              {"小数点", [](int c) { return DropList(Page::PointCtrl(c), kDecimalPointList.Items()); }},
              {"输出迁移零点", [](int c) { return EditBox(Page::OutbCtrl(c)); }},
              {"输出迁移比例", [](int c) { return EditBox(Page::OutkCtrl(c)); }},
              {"变送量程下限", [](int c) { return EditBox(Page::OutlowCtrl(c)); }},
              {"变送量程上限", [](int c) { return EditBox(Page::OutrangeCtrl(c)); }},
              {"输出类型", [](int c) { return DropList(Page::OutTypeCtrl(c), kXjAoSignalList.Items()); }}};
    // The label is found afterwards by its kind and exact text. If the last row's caption is
    // changed, the string compared below has to change with it, or the label keeps its old id and
    // the page no longer finds it.
    DlgTemplate t = LcdGridTemplate(s);
    // The page hides the output-signal row's label with its lists.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == "输出类型") c.id = Page::kOutTypeLabel;
    return t;
}
