#include "pages/controller/bq30ctrlcfgdlg.h"

#include "pages/controller/bqlists.h"
#include "platform/ddx.h"

namespace {
constexpr int kOutTypeCombo = 1662;
constexpr int kPlainOutTypes = 2;  // "PWM", "模拟量"
}  // namespace

BQ30CtrlCfgDlg::BQ30CtrlCfgDlg() : CBqLoopPage(IDD) {
    UseTemplate(&Template);
    for (int n = 0; n < kLoops; ++n) StoreLoop(n);
}

BQ30CtrlCfgDlg::~BQ30CtrlCfgDlg() = default;

void BQ30CtrlCfgDlg::ShowLoop(int n) {
    if (n < 0 || n >= kLoops) return;
    const BQ30CtrlLoop& r = m_loop[n];
    m_ctrltype = r.ctrltype;
    m_act = r.act;
    m_outtype = r.outtype;
    m_cycle = r.cycle;
    m_outmin = r.outmin;
    m_outmax = r.outmax;
    m_suppress = r.suppress;
    m_pb = r.pb;
    m_ti = r.ti;
    m_td = r.td;
    if (m_cbOutType.m_hWnd) {
        m_cbOutType.ResetContent();
        const int entries = n < kReversingLoops ? kBq30LoopOutTypeList.GetCount() : kPlainOutTypes;
        for (int k = 0; k < entries; ++k) m_cbOutType.AddString(kBq30LoopOutTypeList.GetEntry(k));
    }
}

void BQ30CtrlCfgDlg::StoreLoop(int n) {
    if (n < 0 || n >= kLoops) return;
    BQ30CtrlLoop& r = m_loop[n];
    r.ctrltype = m_ctrltype;
    r.act = m_act;
    r.outtype = m_outtype;
    r.cycle = m_cycle;
    r.outmin = m_outmin;
    r.outmax = m_outmax;
    r.suppress = m_suppress;
    r.pb = m_pb;
    r.ti = m_ti;
    r.td = m_td;
}

void BQ30CtrlCfgDlg::DescribeLoop(CPagePlan& plan, int n) {
    BQ30CtrlLoop& r = m_loop[n];
    plan.Select(kLoopSelect, n);
    CRegBlock& b = plan.Block(140, 17);
    b.List(140, r.ctrltype, nullptr, LoopLabel(n, "控制类型"), 0);
    b.List(141, r.act, nullptr, LoopLabel(n, "作用方式"), 0);
    b.List(142, r.outtype, nullptr, LoopLabel(n, "输出类型"), 0);
    b.Float(143, r.outmin, nullptr, LoopLabel(n, "输出下限"), 0);
    b.Float(145, r.outmax, nullptr, LoopLabel(n, "输出上限"), 0);
    b.Byte(147, r.cycle, nullptr, LoopLabel(n, "输出周期"), 0);
    b.Float(148, r.pb, nullptr, LoopLabel(n, "比例带"), 0);
    b.Word(150, r.ti, nullptr, LoopLabel(n, "积分时间"), 0);
    b.Word(151, r.td, nullptr, LoopLabel(n, "微分时间"), 0);
    for (int reg = 152; reg <= 155; ++reg) b.Zero(reg);
    b.Byte(156, r.suppress, nullptr, LoopLabel(n, "抑制系数"), 0);
}

void BQ30CtrlCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, kOutTypeCombo, m_cbOutType);
    for (int k = 0; k < kLoops; ++k) DDX_Control(pDX, LoopButton(k), m_btnLoop[k]);
    DDX_Text(pDX, 1658, m_strCurLoop);
    ExchangeList(pDX, 1668, m_ctrltype);
    ExchangeList(pDX, 1661, m_act);
    ExchangeList(pDX, kOutTypeCombo, m_outtype);
    DDX_Text(pDX, 1663, m_cycle);
    DDX_Text(pDX, 1664, m_outmin);
    DDX_Text(pDX, 1665, m_outmax);
    DDX_Text(pDX, 1666, m_suppress);
    DDX_Text(pDX, 1588, m_pb);
    DDX_Text(pDX, 1589, m_ti);
    DDX_Text(pDX, 1590, m_td);
}
