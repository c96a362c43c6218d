#include "pages/led/ledppid1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 56;
    l.controlWidth = 66;
    const int w = l.labelWidth;
    LedMeasureRows(l.BeginGroup("测量信号"), 66, f).EndGroup();
    l.NextColumn(8);
    LedProgramSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    LedValveRows(l.BeginGroup("阀门参数"), 66, f).EndGroup();
    l.labelWidth = w;
    // The outputs' rows name their fields without the output: the group's caption names it.
    l.BeginGroup("控制输出")
        .Line(LedPercentLine(f.Name(1092), w, 66, 1092))
        .Line(LedPercentLine(f.Name(1093), w, 66, 1093))
        .Row(f.Named(1088))
        .Row(f.Named(1089))
        .EndGroup();
    l.NextColumn(8);
    l.BeginGroup("变送输出")
        .Row(f.Named(1120))
        .Row(f.Named(1121))
        .Row(f.Field(1122))
        .Row(f.Field(1123))
        .EndGroup()
        .BeginGroup("调节器功能");
    for (int id : {1146, 1139, 1140, 1142, 1135}) l.Row(f.Field(id));
    l.EndGroup();
    for (int id : {1141, 1090, 1091, 1094, 1096}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
