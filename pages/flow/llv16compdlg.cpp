/*
 * Describes one flow's configuration record as register fields and fills the input lists by the
 * channel count. Describe is the single source for reading, writing, checking and the template:
 * the constructor has the template made from it, and the base calls it again for exchanges.
 * SetRegisters must have run before an exchange, since the addresses are counted from m_nSelReg.
 */
#include "pages/flow/llv16compdlg.h"

#include "pages/common/listtable.h"
#include "platform/ddx.h"

// The record holds the list index, so the order of the entries is part of the device's coding:
// "t/h" is 3.
const CListTable CLLV16CompDlg::kFlowUnits({"Kg/h", "Kg/m", "Kg/s", "t/h", "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h",
                                            "m3/m", "m3/s", "Nm3/h", "Nm3/m", "Nm3/s"});
const CListTable CLLV16CompDlg::kHeatUnits(
    {"KJ/h", "KJ/m", "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h", "GJ/m", "GJ/s", "KC/h", "KC/m", "KC/s"});
const CListTable CLLV16CompDlg::kDecimals({"0位", "1位", "2位", "3位", "4位", "5位"});
const CListTable CLLV16CompDlg::kShowSwitch({"不显示", "显示"});

// UseFlowTemplate has to be called in this constructor's body: it reaches Describe through a
// virtual call, which would not arrive here while a base constructor runs.
CLLV16CompDlg::CLLV16CompDlg() : CLLV16FlowRecords(IDD), m_nChannelCount(1) {
    UseFlowTemplate(&Template);
}

CLLV16CompDlg::~CLLV16CompDlg() = default;

void CLLV16CompDlg::SetRegisters(const TypeRow& type) { m_nSelReg = RegisterOf(type, 77, 400); }

void CLLV16CompDlg::Describe(CPagePlan& plan, int n, Flow& r, bool controls) {
    const int S = m_nSelReg;
    // Control id 0 leaves a field without a control, so flows not shown are exchanged on their
    // records alone.
    auto ctl = [controls](int id) { return controls ? id : 0; };
    CRegBlock& w = plan.SelectWindow(S, 39, n);
    w.Text(S + 1, kTagBytes, r.FlowName, "FlowName", FlowLabel(n, "流量位号"), ctl(1604)).KeepCut();
    w.List(S + 5, r.FlowUnit, "FlowUnit", FlowLabel(n, "瞬时单位"), ctl(1595)).Entries(kFlowUnits);
    w.List(S + 6, r.HeatUnit, "HeatUnit", FlowLabel(n, "瞬热单位"), ctl(1596)).Entries(kHeatUnits);
    w.List(S + 7, r.Flow_in, "Flow_in", FlowLabel(n, "流量输入"), ctl(1575));
    w.List(S + 8, r.Temp_in, "Temp_in", FlowLabel(n, "温度输入"), ctl(1576));
    w.List(S + 9, r.Pres_in, "Pres_in", FlowLabel(n, "压力输入"), ctl(1577));
    w.List(S + 10, r.Flow_point, "Flow_point", FlowLabel(n, "瞬时精度"), ctl(1578)).Entries(kDecimals);
    w.List(S + 11, r.Heat_point, "Heat_point", FlowLabel(n, "瞬热精度"), ctl(1579)).Entries(kDecimals);
    w.List(S + 12, r.Flow_On, "Flow_On", FlowLabel(n, "流量显示"), ctl(1580)).Entries(kShowSwitch);
    w.List(S + 13, r.Heat_On, "Heat_On", FlowLabel(n, "热量显示"), ctl(1581)).Entries(kShowSwitch);
    // The order of this table is the register order: a new or moved row shifts the address of each
    // float after it.
    const struct {
        float Flow::*field;
        const char* key;
        const char* label;
        int ctrl;
    } floats[] = {{&Flow::Tc, "Tc", "温度常数", 1582},          {&Flow::Pc, "Pc", "压力常数", 1583},
                  {&Flow::RangeFlow, "RangeFlow", "瞬时量程", 1585}, {&Flow::RangeHeat, "RangeHeat", "瞬热量程", 1586},
                  {&Flow::Flow_k, "Flow_k", "迁移比例", 1393},      {&Flow::Flow_b, "Flow_b", "迁移零点", 1394},
                  {&Flow::SumK, "SumK", "累积倍率", 1603},          {&Flow::LowLimit, "LowLimit", "下限阈值", 1602},
                  {&Flow::LowValue, "LowValue", "下限定值", 1601},  {&Flow::HighLimit, "HighLimit", "上限阈值", 1600},
                  {&Flow::HighK, "HighK", "超用费率", 1599},        {&Flow::PoffFlow, "PoffFlow", "流量停补", 1597},
                  {&Flow::PoffHeat, "PoffHeat", "热量停补", 1598}};
    // Each float takes two registers: Tc lies at S + 14, Pc at S + 16, and the thirteenth,
    // PoffHeat, at S + 38 and S + 39, the end of the window of 39.
    int reg = S + 14;
    for (const auto& f : floats) {
        w.Float(reg, r.*f.field, f.key, FlowLabel(n, f.label), ctl(f.ctrl));
        reg += 2;
    }
}

void CLLV16CompDlg::InitFlowControls() {
    // Entry 0 is the source without a channel, so the list index equals the channel number: with a
    // count of 3 the lists hold entries 0 to 3.
    FillNumbered(m_cbFlowIn, "无", "通道%d", m_nChannelCount);
    FillNumbered(m_cbTempIn, "常数", "通道%d", m_nChannelCount);
    FillNumbered(m_cbPresIn, "常数", "通道%d", m_nChannelCount);
}

// The combo boxes are attached before the base moves any data.
void CLLV16CompDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1575, m_cbFlowIn);
    DDX_Control(pDX, 1576, m_cbTempIn);
    DDX_Control(pDX, 1577, m_cbPresIn);
    CLLV16FlowRecords::DoDataExchange(pDX);
}
