#include "pages/led/ledpid1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPid1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f).Row(f.Field(1102)).Row(f.Field(1103)).EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能");
    for (int id : {1147, 1140, 1146, 1726, 1135}) l.Row(f.Field(id));
    l.EndGroup();
    LedValveRows(l.BeginGroup("阀门参数"), 70, f).EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4);
    for (int id : {1124, 1090, 1091, 1094, 1096, 1139, 1137}) l.Row(f.Field(id));
    l.Line(LedPercentLine(f, 1092, 64, 70))
        .Line(LedPercentLine(f, 1093, 64, 70))
        .Row(f.Field(1097))
        .Row(Label(f.Label(1141) + "：").At(0, 0, 138, 8))
        .Row(f.Control(1141).At(0, 0, 138, 100));
    LedLinkRows(l, f);
    for (int id : {1088, 1089, 1120, 1121, 1122, 1123}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
