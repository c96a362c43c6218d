/*
 * Builds the first menu's dialog: the shared alarm rows, then the display list at a position of
 * its own, fitted once the rows stand.
 */
#include "pages/led/ledrjycfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRjyCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    LedAlarmRows(l, f).Row(f.Field(kPvdispId).At(0, 0, 110, 60)).Fit();
    LedReadWriteButtons(t);
    return t;
}
