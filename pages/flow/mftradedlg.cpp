/*
 * Binds thirteen trade members to the 22 registers 137 to 158 and lists the same members for the
 * configuration file. The key strings in the two methods have to agree, as they name the same
 * fields.
 */
#include "pages/flow/mftradedlg.h"

#include "cfgfile/kvlayout.h"

// A unit is known by its position, "t/h" being 3, so the order is part of the meaning.
// CMfs3CompDlg::FlowUnitList keeps the same order.
const CListTable CMfTradeDlg::kFlowUnits({"Kg/h", "Kg/m", "Kg/s", "t/h", "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h",
                                          "m3/m", "m3/s", "Nm3/h", "Nm3/m", "Nm3/s"});
const CListTable CMfTradeDlg::kHeatUnits({"KJ/h", "KJ/m", "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h", "GJ/m", "GJ/s",
                                          "KC/h", "KC/m", "KC/s"});
// The position is the number of decimals itself: "2位" is 2.
const CListTable CMfTradeDlg::kDecimals({"0位", "1位", "2位", "3位", "4位", "5位"});

CMfTradeDlg::CMfTradeDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfTradeDlg::~CMfTradeDlg() = default;

void CMfTradeDlg::DescribeExchange(CPagePlan& plan) {
    // Two choices, nine floats of two registers and two choices fill the block exactly: 2 + 18 + 2
    // = 22. A float added in between would move every register after it.
    CRegBlock& b = plan.Block(137, 22);
    b.List(137, m_flowunit, "flowunit", "瞬时单位", kFlowunitId).Entries(kFlowUnits);
    b.List(138, m_heatunit, "heatunit", "瞬热单位", kHeatunitId).Entries(kHeatUnits);
    b.Float(139, m_lowlimit, "lowlimit", "下限阈值", kLowlimitId);
    b.Float(141, m_lowvalue, "lowvalue", "下限定值", kLowvalueId);
    b.Float(143, m_highlimit, "highlimit", "上限阈值", kHighlimitId);
    b.Float(145, m_highk, "highk", "超用费率", kHighkId);
    b.Float(147, m_sumk, "sumk", "累积倍率", kSumkId);
    b.Float(149, m_poffflow, "poffflow", "流量停补", kPoffflowId);
    b.Float(151, m_poffheat, "poffheat", "热量停补", kPoffheatId);
    b.Float(153, m_pcutoff, "pcutoff", "压力断线", kPcutoffId);
    b.Float(155, m_tcutoff, "tcutoff", "温度断线", kTcutoffId);
    b.List(157, m_flowpoint, "flowpoint", "瞬时精度", kFlowpointId).Entries(kDecimals);
    b.List(158, m_heatpoint, "heatpoint", "瞬热精度", kHeatpointId).Entries(kDecimals);
}

void CMfTradeDlg::DescribeTradeSection(CKvLayout& lay) {
    lay.Section("[Trade Config]").Fields(*this);
    lay.Keys({"flowunit", "heatunit", "lowlimit", "lowvalue", "highlimit", "highk", "sumk", "poffflow", "poffheat",
              "pcutoff", "tcutoff", "flowpoint", "heatpoint"});
}
