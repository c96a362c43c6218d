#include "pages/led/ledspidcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate LedsPidCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一、二级菜单";
    DlgLayout l(t);
    l.rowHeight = 15;
    l.labelWidth = 60;
    l.controlWidth = 66;
    l.BeginGroup("报警与显示");
    for (int id : {1098, 1090, 1092, 1099, 1091, 1093, 1100, 1103}) l.Row(f.Field(id));
    l.EndGroup().BeginGroup("通讯").Row(f.Field(1109)).Row(f.Field(1101)).Row(f.Field(1102)).EndGroup();
    l.NextColumn(8);
    l.BeginGroup("输入");
    for (int id : {1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1107, 1110}) l.Row(f.Field(id));
    l.Line(LedPercentLine(f, 1108, 60, 66)).EndGroup();
    l.NextColumn(8);
    l.BeginGroup("控制");
    for (int id : {1135, 1139, 1893, 1891, 1892, 1728, 1104, 1105, 1106, 1134, 1309}) l.Row(f.Field(id));
    l.EndGroup().BeginGroup("模拟输出");
    for (int id : {1097, 1094, 1095, 1088, 1089}) l.Row(f.Field(id));
    l.EndGroup().Fit();
    LedReadWriteButtons(t);
    return t;
}
