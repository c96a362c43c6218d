/*
 * Lays out the second menu in three columns: the single-register settings, then the shifts, ranges
 * and limits, then the fields of the second output and the SV bar beside their counterparts.
 */
#include "pages/led/ledrjycfg2dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRjyCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 60;
    l.controlWidth = 70;
    for (int id : {kSignalId, kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id, kFilterId, kAddrId, kBaudId,
                   kPrtalmId, kPrttimeId, kUnitId, kVunitId, kMunitId, kPointId, kVpointId, kMpointId, kKpointId})
        l.Row(f.Field(id));
    l.NextColumn(10);
    l.labelWidth = 64;
    for (int id : {kPbId, kPkId, kVbId, kVkId, kMbId, kMkId, kOut1bId, kOut1kId, kOutlowId, kOutrangeId, kGzlowId,
                   kGzhighId, kLowId, kRangeId})
        l.Row(f.Field(id));
    // Six rows of 14 stand above kOut1bId in the second column, so skipping 84 puts kOut2bId
    // beside it and keeps the five fields after it level with theirs. The 14 repeats rowHeight;
    // change both together.
    l.NextColumn(10).Skip(6 * 14);  // level with the first transmitter's rows
    for (int id : {kOut2bId, kOut2kId, kOutlow2Id, kOutrange2Id, kGzlow2Id, kGzhigh2Id}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
