/*
 * Describes one control loop's PID registers and binds them to a single set of controls that the
 * 16 loops share. DescribeLoop ties the record of loop n to its registers and asks m_shownRecord
 * which control goes with a field of that loop. DoDataExchange attaches the controls and then
 * passes the field ids to ExchangeLoopShown, while PrepareLoopControls refills the output-type
 * list to suit a loop.
 */
#include "pages/controller/bq30ctrlcfgdlg.h"

#include "pages/controller/bqlists.h"
#include "platform/ddx.h"

namespace {
// Counts entries from the front of kBq30LoopOutTypeList, so that list must keep these two first.
constexpr int kPlainOutTypes = 2;  // "PWM", "模拟量"
}  // namespace

BQ30CtrlCfgDlg::BQ30CtrlCfgDlg() : CBqLoopPage(IDD) { UseLoopTemplate(&Template); }

BQ30CtrlCfgDlg::~BQ30CtrlCfgDlg() = default;

void BQ30CtrlCfgDlg::PrepareLoopControls(int n) {
    // Until DDX_Control has attached the combo box it has no window, and there is no list to fill.
    if (!m_cbOutType.m_hWnd) return;
    m_cbOutType.ResetContent();
    // n counts from 0: 0 and 1 get the whole list, 2 to 15 its first two entries. The short list
    // is a prefix of the long one, so a position means the same type in both.
    const int entries = n < kReversingLoops ? kBq30LoopOutTypeList.GetCount() : kPlainOutTypes;
    for (int k = 0; k < entries; ++k) m_cbOutType.AddString(kBq30LoopOutTypeList.GetEntry(k));
}

void BQ30CtrlCfgDlg::DescribeLoop(CPagePlan& plan, int n) {
    BQ30CtrlLoop& r = m_loop[n];
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    plan.Select(kLoopSelect, n);
    // The 17 registers run from 140 to 156; a float takes two, which is why the field after 143
    // starts at 145.
    CRegBlock& b = plan.Block(140, 17);
    b.List(140, r.ctrltype, nullptr, LoopLabel(n, "控制类型"), ctrl(kCtrlTypeCombo)).Entries(kBq30CtrlTypeList);
    b.List(141, r.act, nullptr, LoopLabel(n, "作用方式"), ctrl(kActionCombo)).Entries(kBq30ActionList);
    // The full list is named for all loops; only the combo box is narrowed, in
    // PrepareLoopControls.
    b.List(142, r.outtype, nullptr, LoopLabel(n, "输出类型"), ctrl(kOutTypeCombo)).Entries(kBq30LoopOutTypeList);
    b.Float(143, r.outmin, nullptr, LoopLabel(n, "输出下限"), ctrl(kOutMinEdit));
    b.Float(145, r.outmax, nullptr, LoopLabel(n, "输出上限"), ctrl(kOutMaxEdit));
    b.Byte(147, r.cycle, nullptr, LoopLabel(n, "输出周期"), ctrl(kCycleEdit));
    b.Float(148, r.pb, nullptr, LoopLabel(n, "比例带"), ctrl(kPropBandEdit));
    b.Word(150, r.ti, nullptr, LoopLabel(n, "积分时间"), ctrl(kIntegralEdit));
    b.Word(151, r.td, nullptr, LoopLabel(n, "微分时间"), ctrl(kDerivativeEdit));
    // These four registers carry no field of the page but lie inside the block, between td at 151
    // and suppress at 156.
    for (int reg = 152; reg <= 155; ++reg) b.Zero(reg);
    b.Byte(156, r.suppress, nullptr, LoopLabel(n, "抑制系数"), ctrl(kSuppressEdit));
}

void BQ30CtrlCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, kOutTypeCombo, m_cbOutType);
    for (int k = 0; k < kLoops; ++k) DDX_Control(pDX, LoopButton(k), m_btnLoop[k]);
    ExchangeLoopShown(pDX, {kCtrlTypeCombo, kActionCombo, kOutTypeCombo, kCycleEdit, kOutMinEdit, kOutMaxEdit, kSuppressEdit,
                            kPropBandEdit, kIntegralEdit, kDerivativeEdit});
}
