#include "pages/led/ledrlcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRLCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 68;
    l.controlWidth = 70;
    LedLinkRows(l, f).Row(f.Field(1090)).Row(f.Field(1091));
    // The formula models are numbered by the meter's compensation tables: the template makes them.
    l.Row(f.Label(1103), DropList(1103, LedMeterFormulaModels(4)));
    for (int id : {1157, 1158, 1159, 1160, 1161, 1162, 1172, 1104}) l.Row(f.Field(id));
    l.Line(LedPercentLine(f, 1108, 68, 70));
    for (int id : {1114, 1173, 1177}) l.Row(f.Field(id));
    l.NextColumn(10);
    l.labelWidth = 44;
    LedMeterChannelGroup(l, f, "入口温度", {1166, 1163, 1169, 1174, 1081, 1082, 1167, 1168});
    LedMeterChannelGroup(l, f, "出口温度", {1080, 1164, 1170, 1175, 1085, 1086, 1117, 1118});
    l.NextColumn(8);
    l.labelWidth = 56;
    LedMeterChannelGroup(l, f, "流量通道", {1092, 1165, 1171, 0, 1093, 1094, 1119, 1124});
    LedMeterOutputGroup(l, f);
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
