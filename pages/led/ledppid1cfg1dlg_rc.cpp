#include "pages/led/ledppid1cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l, f).NextColumn(14);
    for (int id : {1103, 1104, 1105, 1106, 1309, 1134, 1108, 1721}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
