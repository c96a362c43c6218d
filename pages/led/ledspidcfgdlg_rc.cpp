/*
 * Lays out the page in three columns: alarms and communication, input, then control and analogue
 * output. Rows are given by control id only, and f supplies the label and control that
 * DescribeExchange declared for that id, so a new row needs its register described there first.
 */
#include "pages/led/ledspidcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate LedsPidCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一、二级菜单";
    DlgLayout l(t);
    l.rowHeight = 15;
    l.labelWidth = 60;
    l.controlWidth = 66;
    l.BeginGroup("报警与显示");
    for (int id : {kLocId, kAlmtype1Id, kAlmvalue1Id, kAlmband1Id, kAlmtype2Id, kAlmvalue2Id, kAlmband2Id, kSdisId})
        l.Row(f.Field(id));
    l.EndGroup().BeginGroup("通讯").Row(f.Field(kAddrId)).Row(f.Field(kBaudId)).Row(f.Field(kPowerfreqId)).EndGroup();
    l.NextColumn(8);
    l.BeginGroup("输入");
    for (int id : {kSignalId, kPointId, kLowId, kRangeId, kPbId, kPkId, kCbId, kCkId, kFilterId, kSampfilterId})
        l.Row(f.Field(id));
    // The widths 60 and 66 repeat labelWidth and controlWidth, which keeps this line flush with
    // the rows above; change them together.
    l.Line(LedPercentLine(f, kCutoffId, 60, 66)).EndGroup();
    l.NextColumn(8);
    l.BeginGroup("控制");
    for (int id :
         {kCtrlmodeId, kPidtypeId, kCtrltypeId, kSVId, kSvhighId, kOnoffbandId, kPId, kIId, kDId, kOuttimeId, kSFId})
        l.Row(f.Field(id));
    l.EndGroup().BeginGroup("模拟输出");
    for (int id : {kAotypeId, kOutlowId, kOutrangeId, kOut1bId, kOut1kId}) l.Row(f.Field(id));
    l.EndGroup().Fit();
    LedReadWriteButtons(t);
    return t;
}
