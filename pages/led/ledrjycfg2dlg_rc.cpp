#include "pages/led/ledrjycfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRjyCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 60;
    l.controlWidth = 70;
    for (int id :
         {1079, 1090, 1091, 1094, 1096, 1104, 1106, 1099, 1100, 1107, 1109, 1110, 1111, 1080, 1097, 1098, 1105})
        l.Row(f.Field(id));
    l.NextColumn(10);
    l.labelWidth = 64;
    for (int id : {1083, 1084, 1085, 1086, 1108, 1112, 1088, 1089, 1092, 1093, 1102, 1103, 1081, 1082})
        l.Row(f.Field(id));
    l.NextColumn(10).Skip(6 * 14);  // level with the first transmitter's rows
    for (int id : {1176, 1178, 1122, 1123, 1126, 1127}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
