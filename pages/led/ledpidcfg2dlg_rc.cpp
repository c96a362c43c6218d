#include "pages/led/ledpidcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPidCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    // The outputs' rows name their fields without the output: the group's caption names it.
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f)
        .Row(f.Field(1102))
        .Row(f.Field(1103))
        .EndGroup()
        .BeginGroup("控制输出")
        .Line(LedPercentLine(f, 1092, 56, 70))
        .Line(LedPercentLine(f, 1093, 56, 70))
        .Row(f.Named(1088))
        .Row(f.Named(1089))
        .EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能").Row(f.Field(1140)).Row(f.Field(1135)).EndGroup().BeginGroup("阀门参数").Row(f.Field(1138));
    LedValveRows(l, 70, f).EndGroup();
    l.labelWidth = 56;
    l.BeginGroup("变送输出")
        .Row(f.Named(1120))
        .Row(f.Named(1121))
        .Row(f.Field(1122))
        .Row(f.Field(1123))
        .EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4);
    for (int id : {1124, 1090, 1091, 1094, 1096, 1139, 1142, 1137}) l.Row(f.Field(id));
    l.Row(Label(f.Label(1141) + "：").At(0, 0, 138, 8)).Row(f.Control(1141).At(0, 0, 138, 100));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
