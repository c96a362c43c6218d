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
        .Line(LedPercentLine(f.Name(kOutlowId), w, 70, kOutlowId))
        .Line(LedPercentLine(f.Name(kOutrangeId), w, 70, kOutrangeId))
        .Row(f.Named(kOut1bId))
        .Row(f.Named(kOut1kId))
        .EndGroup()
        .BeginGroup("变送输出")
        .Row(f.Named(kOut2bId))
        .Row(f.Named(kOut2kId))
        .Row(f.Field(kOutlow2Id))
        .Row(f.Field(kOutrange2Id))
        .EndGroup();
    for (int id : {kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id}) l.Row(f.Field(id));
    l.NextColumn(8);
    for (int id : {kPostId, kFunctypeId, kOutmodeId, kPiddisId, kPidtypeId, kCtrltypeId}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
