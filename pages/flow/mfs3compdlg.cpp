/*
 * Binds the compensation page's members to registers 200 to 227 and holds the lists its choices
 * show. DescribeExchange gives each member its register, key, label and control in one place, and
 * the template takes its labels and controls from that description. The lists are built on first
 * use and then shared by all instances.
 */
#include "pages/flow/mfs3compdlg.h"

#include "pages/common/itemlabel.h"

// In segment order: DescribeExchange and the template both index this table by segment.
const int CMfs3CompDlg::kMeterKCtrl[kSegments] = {1388, 1389, 1390, 1391, 1392, 1393, 1394, 1395};

const CListTable& CMfs3CompDlg::MeterTypeList() {
    static const CListTable list({"孔板流量计", "频率型涡街流量计", "容积式流量计", "线性流量计"});
    return list;
}

const CListTable& CMfs3CompDlg::MediumList() {
    static const CListTable list({"不补偿", "饱和蒸汽温度补偿", "饱和蒸汽压力补偿", "蒸汽", "热水", "气体"});
    return list;
}

// The choice is the count less one: three segments are stored as 2.
const CListTable& CMfs3CompDlg::SegmentList() {
    static const CListTable list({"1段", "2段", "3段", "4段", "5段", "6段", "7段", "8段"});
    return list;
}

// The entries have no codes of their own, so a unit is known by its position and "t/h" is 3; a
// unit inserted in front would shift it.
const CListTable& CMfs3CompDlg::FlowUnitList() {
    static const CListTable list({"Kg/h", "Kg/m", "Kg/s", "t/h", "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h", "m3/m",
                                  "m3/s", "Nm3/h", "Nm3/m", "Nm3/s"});
    return list;
}

const CListTable& CMfs3CompDlg::HeatUnitList() {
    static const CListTable list(
        {"KJ/h", "KJ/m", "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h", "GJ/m", "GJ/s", "KC/h", "KC/m", "KC/s"});
    return list;
}

CMfs3CompDlg::CMfs3CompDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfs3CompDlg::~CMfs3CompDlg() = default;

void CMfs3CompDlg::DescribeExchange(CPagePlan& plan) {
    // Three choices, eight coefficients, three more floats and three choices fill the block: 3 +
    // 16 + 6 + 3 = 28 registers.
    CRegBlock& b = plan.Block(200, 28);
    b.List(200, m_nMeterType, "metertype", "测量装置", kMetertypeId).Entries(MeterTypeList());
    b.List(201, m_nMedium, "medium", "测量介质", kMediumId).Entries(MediumList());
    b.List(202, m_nSegments, "segments", "系数段数", kSegmentsId).Entries(SegmentList());
    // A float takes two registers, so the third segment (s = 2) starts at 203 + 4 = 207 under the
    // key "meterk3", and the eighth ends at 218, just before the pressure at 219.
    for (int s = 0; s < kSegments; ++s)
        b.Float(203 + 2 * s, m_fMeterK[s], ItemLabel("meterk%d", s + 1, ""),
                CItemLabel::Unnumbered("仪表系数", ItemLabel("第%d段", s + 1, "")), kMeterKCtrl[s]);
    b.Float(219, m_fAtmPressure, "atmpressure", "大气压力", kAtmpressureId);
    b.Float(221, m_fWorkDensity, "workdensity", "工况密度", kWorkdensityId);
    b.Float(223, m_fStdDensity, "stddensity", "标况密度", kStddensityId);
    b.List(225, m_nFlowUnit, "flowunit", "瞬时单位", kFlowunitId).Entries(FlowUnitList());
    b.List(226, m_nHeatUnit, "heatunit", "瞬热单位", kHeatunitId).Entries(HeatUnitList());
    b.List(227, m_nSqrtType, "sqrttype", "开方类型", kSqrttypeId).Entries({"本机开方", "差变开方"});
}
