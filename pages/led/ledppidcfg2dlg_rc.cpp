#include "pages/led/ledppidcfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPidCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    const int w = l.labelWidth;
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f).EndGroup();
    l.NextColumn(8);
    // The outputs' rows name their fields without the output: the group's caption names it.
    l.BeginGroup("控制输出")
        .Line(LedPercentLine(f.Name(1092), w, 70, 1092))
        .Line(LedPercentLine(f.Name(1093), w, 70, 1093))
        .Row(f.Named(1088))
        .Row(f.Named(1089))
        .EndGroup()
        .BeginGroup("变送输出")
        .Row(f.Named(1120))
        .Row(f.Named(1121))
        .Row(f.Field(1122))
        .Row(f.Field(1123))
        .EndGroup();
    for (int id : {1090, 1091, 1094, 1096}) l.Row(f.Field(id));
    l.NextColumn(8);
    for (int id : {1143, 1139, 1140, 1141, 1142, 1135}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
