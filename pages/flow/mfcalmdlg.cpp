#include "pages/flow/mfcalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

const CListTable& MfcAlmDlg::ChannelList() {
    static const CListTable list({"流量", "温度", "压力", "瞬时"});
    return list;
}

const CListTable& MfcAlmDlg::AlarmTypeList() {
    static const CListTable list({"无报警", "通道下限报警", "通道上限报警", "定量到报警"});
    return list;
}

MfcAlmDlg::MfcAlmDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

MfcAlmDlg::~MfcAlmDlg() = default;

void MfcAlmDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& a = plan.Block(61, 6);
    a.List(61, m_almchan, "almchan", "报警输入通道", 1257).Entries(ChannelList());
    a.List(62, m_almtype, "almtype", "报警类型", 1263).Entries(AlarmTypeList());
    a.Float(63, m_almvalue, "almvalue", "报警值", 1269);
    a.Float(65, m_almband, "almband", "报警回差", 1275);

    CRegBlock& o = plan.Block(68, 6);
    o.List(68, m_outchan, "outchan", "变送输入通道", 1286).Entries(ChannelList());
    o.List(69, m_outtype, "outtype", "输出类型", 1282).Entries(kLcdOutputTypeList);
    o.Float(70, m_outlow, "outlow", "变送量程下限", 1290);
    o.Float(72, m_outrange, "outrange", "变送量程上限", 1291);
}
