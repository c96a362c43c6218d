/*
 * Builds the first menu in one column: the shared alarm rows, the display list, then the two
 * buttons on a line of their own. Fit closes the chain, after everything is placed.
 */
#include "pages/led/ledx1cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedx1Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    LedAlarmRows(l, f)
        .Row(f.Field(kSdisId))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
