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
    LedMeasureRows(l.BeginGroup("测量信号"), 70, f).Row(f.Field(kGzlow1Id)).Row(f.Field(kGzhigh1Id)).EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能");
    for (int id : {kHcmodeId, kOutmodeId, kOutmode2Id, kPgainId, kCtrltypeId}) l.Row(f.Field(id));
    l.EndGroup();
    LedValveRows(l.BeginGroup("阀门参数"), 70, f).EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4);
    for (int id : {kSVId, kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id, kFunctypeId, kPotypeId})
        l.Row(f.Field(id));
    l.Line(LedPercentLine(f, kOutlowId, 64, 70))
        .Line(LedPercentLine(f, kOutrangeId, 64, 70))
        .Row(f.Field(kMandbandId))
        .Row(Label(f.Label(kPiddisId) + "：").At(0, 0, 138, 8))
        .Row(f.Control(kPiddisId).At(0, 0, 138, 100));
    LedLinkRows(l, f);
    for (int id : {kOut1bId, kOut1kId, kOut2bId, kOut2kId, kOutlow2Id, kOutrange2Id}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
