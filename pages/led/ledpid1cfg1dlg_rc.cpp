#include "pages/led/ledpid1cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPid1Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l, f).NextColumn(14);
    for (int id : {1103, 1104, 1105, 1106, 1134, 1135, 1309, 1108}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
