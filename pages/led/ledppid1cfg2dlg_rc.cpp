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
        .Line(LedPercentLine(f.Name(kOutlowId), w, 66, kOutlowId))
        .Line(LedPercentLine(f.Name(kOutrangeId), w, 66, kOutrangeId))
        .Row(f.Named(kOut1bId))
        .Row(f.Named(kOut1kId))
        .EndGroup();
    l.NextColumn(8);
    l.BeginGroup("变送输出")
        .Row(f.Named(kOut2bId))
        .Row(f.Named(kOut2kId))
        .Row(f.Field(kOutlow2Id))
        .Row(f.Field(kOutrange2Id))
        .EndGroup()
        .BeginGroup("调节器功能");
    for (int id : {kPostId, kFunctypeId, kOutmodeId, kPidtypeId, kCtrltypeId}) l.Row(f.Field(id));
    l.EndGroup();
    for (int id : {kPiddisId, kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
