/*
 * Maps one contiguous register block to the compensation page: three list choices and seven
 * floats, each tied to a member and a control that the template later places.
 */
#include "pages/flow/mfccompdlg.h"


const CListTable& MfcCompDlg::DeviceList() {
    static const CListTable list({"差压流量计", "频率型涡街流量计", "容积式流量计", "线性流量计"});
    return list;
}

// With no offset or codes given, the position is the register value: "蒸汽" is 3. An entry inserted
// in the middle would shift the meaning of those after it.
const CListTable& MfcCompDlg::MediumList() {
    static const CListTable list({"不补偿", "饱和蒸汽温度补偿", "饱和蒸汽压力补偿", "蒸汽", "气体", "水", "液体"});
    return list;
}

MfcCompDlg::MfcCompDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

MfcCompDlg::~MfcCompDlg() = default;

void MfcCompDlg::DescribeExchange(CPagePlan& plan) {
    // Three lists of one register and seven floats of two make 17, so the block ends at 106.
    CRegBlock& b = plan.Block(90, 17);
    b.List(90, m_device, "device", "测量装置", kDeviceId).Entries(DeviceList());
    b.List(91, m_medium, "medium", "测量介质", kMediumId).Entries(MediumList());
    b.Float(92, m_meterk, "meterk", "仪表系数", kMeterkId);
    b.Float(94, m_atmpress, "atmpress", "大气压力", kAtmpressId);
    b.Float(96, m_workdens, "workdens", "工况密度", kWorkdensId);
    b.Float(98, m_stddens, "stddens", "标况密度", kStddensId);
    b.Float(100, m_a1, "a1", "系数A1", kA1Id);
    b.Float(102, m_a2, "a2", "系数A2", kA2Id);
    b.Float(104, m_instrange, "instrange", "瞬时量程", kInstrangeId);
    b.List(106, m_sqrttype, "sqrttype", "开方类型", kSqrttypeId).Entries({"本机开方", "差变开方"});
}
