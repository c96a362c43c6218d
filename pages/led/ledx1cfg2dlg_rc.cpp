#include "pages/led/ledx1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedx1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    for (int id : {1079, 1080, 1090, 1091, 1094, 1096, 1098, 1104, 1105, 1097, 1106, 1099, 1100, 1107, 1109})
        l.Row(f.Field(id));
    l.NextColumn(14);
    for (int id : {1083, 1084, 1085, 1086, 1088, 1089, 1110, 1111, 1092, 1093, 1095, 1101, 1102, 1103, 1081, 1082})
        l.Row(f.Field(id));
    l.Line(LedPercentLine(f, 1108, 56, 76)).Fit();
    // "读取" and "写入" side by side below both columns.
    LedReadWriteButtons(t);
    return t;
}
