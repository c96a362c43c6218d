#include "pages/led/ledllcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedLLCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 44;
    l.controlWidth = 70;
    LedMeterChannelGroup(l, f, "温度通道", {1166, 1163, 1169, 1174, 1081, 1082, 1167, 1168});
    LedMeterChannelGroup(l, f, "压力通道", {1080, 1164, 1170, 1175, 1085, 1086, 1117, 1118});
    l.NextColumn(8);
    l.labelWidth = 56;
    LedMeterChannelGroup(l, f, "流量通道", {1092, 1165, 1171, 0, 1093, 1094, 1119, 1124});
    LedMeterOutputGroup(l, f);
    l.NextColumn(10);
    l.labelWidth = 68;
    l.Skip(4);
    // The formula models are numbered by the meter's compensation tables: the template makes them.
    l.Row(f.Label(1103), DropList(1103, LedMeterFormulaModels(28)));
    for (int id : {1172, 1109, 1114}) l.Row(f.Field(id));
    l.Line(LedPercentLine(f, 1108, 68, 70));
    for (int id : {1090, 1091, 1173, 1157, 1159, 1158, 1177, 1160, 1162, 1161, 1104}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
