/*
 * Describes an alarm block and an output block, tying each register to a member, a label and a
 * control. The template is filled from this same description, so label texts and list entries are
 * set here once.
 */
#include "pages/flow/mfcalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

namespace {

// The alarm's and the output's input channels are named under their groups' titles.
const CString kAlarm("报警"), kOutput("变送");

}  // namespace

// Shared by both input-channel fields, so index 3 means "瞬时" in each.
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
    // The label takes the address of kAlarm, whose static storage outlives any plan.
    a.List(61, m_almchan, "almchan", CItemLabel(&kAlarm, "输入通道"), kAlarmChannelId).Entries(ChannelList());
    a.List(62, m_almtype, "almtype", "报警类型", kAlarmTypeId).Entries(AlarmTypeList());
    a.Float(63, m_almvalue, "almvalue", "报警值", kAlarmValueId);
    a.Float(65, m_almband, "almband", "报警回差", kAlarmBandId);

    // Starting at 68 keeps register 67 out of both transfers; the last float fills 72 and 73.
    CRegBlock& o = plan.Block(68, 6);
    o.List(68, m_outchan, "outchan", CItemLabel(&kOutput, "输入通道"), kOutputChannelId).Entries(ChannelList());
    o.List(69, m_outtype, "outtype", "输出类型", kOutputTypeId).Entries(kLcdOutputTypeList);
    o.Float(70, m_outlow, "outlow", "变送量程下限", kOutputLowId);
    o.Float(72, m_outrange, "outrange", "变送量程上限", kOutputRangeId);
}
