/*
 * Lays out the second menu in two columns that follow the register order: registers 48 to 62 on
 * the left, the floats from 63 on the right. Each row is fetched by id from what DescribeExchange
 * declared.
 */
#include "pages/led/ledx1cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedx1Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    for (int id : {kSignalId, kPointId, kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id, kAlgId, kFilterId,
                   kAlmfunId, kBrkdisId, kAddrId, kBaudId, kPrtalmId, kPrttimeId, kPrtunitId})
        l.Row(f.Field(id));
    l.NextColumn(14);
    for (int id : {kPbId, kPkId, kCbId, kCkId, kOut1bId, kOut1kId, kOut2bId, kOut2kId, kOutlowId, kOutrangeId, kGalowId,
                   kGahighId, kGzlowId, kGzhighId, kLow1Id, kRange1Id})
        l.Row(f.Field(id));
    // 56 and 76 repeat the label and control widths set above, so that the cut-off lines up with
    // its column.
    l.Line(LedPercentLine(f, kCutoffId, 56, 76)).Fit();
    // "读取" and "写入" side by side below both columns.
    LedReadWriteButtons(t);
    return t;
}
