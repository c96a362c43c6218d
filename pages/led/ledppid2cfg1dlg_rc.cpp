#include "pages/led/ledppid2cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid2Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    for (int id : {1098, 1092, 1093, 1099, 1100, 1103, 1108}) l.Row(f.Field(id));
    l.NextColumn(14);
    for (int id : {1104, 1105, 1106, 1309, 1134, 1135, 1721}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
