#include "pages/led/ledppid2cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid2Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 56;
    l.controlWidth = 66;
    LedMeasureRows(l.BeginGroup("测量信号"), 66, f).EndGroup();
    l.NextColumn(8);
    LedProgramSecondInputRows(l.BeginGroup("外给定/阀位反馈"), f).EndGroup();
    l.labelWidth = 64;
    LedValveRows(l.BeginGroup("阀门参数"), 66, f)
        .EndGroup()
        .Line(LedPercentLine(f, kOutlowId, 64, 66))
        .Line(LedPercentLine(f, kOutrangeId, 64, 66));
    for (int id : {kOut1bId, kOut1kId, kOut2bId, kOut2kId, kOutlow2Id, kOutrange2Id}) l.Row(f.Field(id));
    l.NextColumn(8);
    l.BeginGroup("调节器功能");
    for (int id : {kHcmodeId, kOutmodeId, kOutmode2Id, kPgainId, kCtrltypeId}) l.Row(f.Field(id));
    l.EndGroup();
    for (int id : {kPostId, kFunctypeId, kPiddisId, kAlmtype1Id, kAlmtype2Id}) l.Row(f.Field(id));
    LedLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
