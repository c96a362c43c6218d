#include "pages/led/ledppidcfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPidCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l, f).Row(f.Field(1103)).NextColumn(14);
    l.labelWidth = 76;
    for (int id : {1135, 1104, 1105, 1106, 1111, 1112, 1113, 1107, 1134, 1108, 1109}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
