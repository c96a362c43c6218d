/*
 * Describes sixteen alarms by five rows as a grid, template 209, and then makes room above it for
 * a note. The row functions take their control ids from the page class, so both agree on the
 * numbering.
 */
#include "pages/led/ledxjalmdlg.h"
#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

namespace {
using Page = CXjAlmPage<16>;
}  // namespace

DlgTemplate LedXjAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 209;
    s.caption = "报警通道";
    s.heading = "报警%d";
    s.columns = 16;
    // Two bands of eight alarms, each 40 + 8 * 46 = 408 units wide.
    s.perBand = 8;
    s.cellWidth = 46;
    s.labelWidth = 40;
    s.rows = {{"输入通道", [](int c) { return DropList(Page::ChanCtrl(c), kXjChannelList.Items()); }},
              {"报警类型", [](int c) { return DropList(Page::TypeCtrl(c), kXjAlarmTypeList.Items()); }},
              {"小数点", [](int c) { return DropList(Page::PointCtrl(c), kDecimalPointList.Items()); }},
              {"报警值", [](int c) { return EditBox(Page::ValueCtrl(c)); }},
              {"报警回差", [](int c) { return EditBox(Page::BandCtrl(c)); }}};
    DlgTemplate t = LcdGridTemplate(s);
    // The note above the grids: these values serve two of the system page's alarm modes.
    for (DlgControl& c : t.controls) c.y += 14;
    // Inserted after the shift, so the note stays at y 7 while the grid starts 14 units lower.
    // Going in at the front also makes it the first control of the dialog.
    t.controls.insert(t.controls.begin(),
                      Label("注：以下参数适用于报警类型为：分别报警或统一报警同一设定报警值").At(7, 7, 300, 8));
    // The height grows by the same 14 units, or the bottom of the grid would be cut off.
    t.cy += 14;
    return t;
}
