#include "pages/controller/pidv16ctrldlg.h"

#include "core/maindlg.h"
#include "platform/ddx.h"
#include "resources/pagetemplates.h"
#include "pages/common/itemlabel.h"

namespace {

const char kChannelItem[] = "通道%d";
const char kLoopItem[] = "回路%d";
const char kLowLabel[] = "输出下限";
const char kRangeLabel[] = "输出上限";

// A list of the loop shown: an entry index, or a code read that the list does not hold, which
// stays while the operator chooses nothing.
void ExchangeList(CDataExchange* pDX, int ctrl, int& member) {
    CRegField(RegEnc::kByte, 0, nullptr, nullptr, ctrl).Bind(member).AsList().Exchange(pDX);
}

}  // namespace

CPidV16CtrlDlg::CPidV16CtrlDlg() : CLoopPage(IDD) {
    EnsurePageTemplate(IDD, &PidV16CtrlDlgTemplate);
    for (int n = 0; n < kMaxLoops; ++n) StoreLoop(n);
}

CPidV16CtrlDlg::~CPidV16CtrlDlg() = default;

int CPidV16CtrlDlg::SelectRegister(int modelIndex) {
    switch (modelIndex) {
    case 35:
    case 38: return 77;
    case 46:
    case 49:
    case 52: return 400;
    default: return 0;
    }
}

void CPidV16CtrlDlg::ShowLoop(int n) {
    if (n < 0 || n >= kMaxLoops) return;
    const Loop& r = m_loop[n];
    m_PVin = r.PVin;
    m_Pgain = r.Pgain;
    m_FuncMode = r.FuncMode;
    m_OutMode = r.OutMode;
    m_T = r.T;
    m_Low = static_cast<float>(r.Low) / 10.0f;
    m_Range = static_cast<float>(r.Range) / 10.0f;
    m_SF = r.SF;
    m_SvType = r.SvType;
    m_SV = r.SV;
    m_P = r.P;
    m_I = r.I;
    m_D = r.D;
}

void CPidV16CtrlDlg::StoreLoop(int n) {
    if (n < 0 || n >= kMaxLoops) return;
    Loop& r = m_loop[n];
    r.PVin = m_PVin;
    r.Pgain = m_Pgain;
    r.FuncMode = m_FuncMode;
    r.OutMode = m_OutMode;
    r.T = m_T;
    r.Low = CMainDlg::RoundToInt(m_Low * 10.0f);
    r.Range = CMainDlg::RoundToInt(m_Range * 10.0f);
    r.SF = m_SF;
    r.SvType = m_SvType;
    r.SV = m_SV;
    r.P = m_P;
    r.I = m_I;
    r.D = m_D;
}

void CPidV16CtrlDlg::DescribeLoop(CPagePlan& plan, int n) {
    const int R = m_nSelReg;
    Loop& r = m_loop[n];
    CRegBlock& w = plan.SelectWindow(R, 15, n);
    w.List(R + 1, r.PVin, "PVin", ItemLabel(kLoopItem, n + 1, "输入通道"), 0);
    w.List(R + 2, r.Pgain, "Pgain", ItemLabel(kLoopItem, n + 1, "控制类型"), 0);
    w.List(R + 3, r.FuncMode, "FuncMode", ItemLabel(kLoopItem, n + 1, "作用方式"), 0);
    w.List(R + 4, r.OutMode, "OutMode", ItemLabel(kLoopItem, n + 1, "输出类型"), 0);
    w.Byte(R + 5, r.T, "T", ItemLabel(kLoopItem, n + 1, "输出周期"), 0);
    w.Word(R + 6, r.Low, "Low", ItemLabel(kLoopItem, n + 1, kLowLabel), 0);
    w.Word(R + 7, r.Range, "Range", ItemLabel(kLoopItem, n + 1, kRangeLabel), 0);
    w.Byte(R + 8, r.SF, "SF", ItemLabel(kLoopItem, n + 1, "抑制系数"), 0);
    w.List(R + 9, r.SvType, "SvType", ItemLabel(kLoopItem, n + 1, "设定输入"), 0);
    w.Word(R + 10, r.I, "I", ItemLabel(kLoopItem, n + 1, "积分时间"), 0);
    w.Word(R + 11, r.D, "D", ItemLabel(kLoopItem, n + 1, "微分时间"), 0);
    w.Float(R + 12, r.P, "P", ItemLabel(kLoopItem, n + 1, "比例带"), 0);
    w.Float(R + 14, r.SV, "SV", ItemLabel(kLoopItem, n + 1, "设定值"), 0);
}

bool CPidV16CtrlDlg::CheckLoops(const CPagePlan& plan) {
    // The limits travel as unsigned tenths: say so in the units the operator types.
    for (int n = 0; n < LoopsInUse(); ++n) {
        const Loop& r = m_loop[n];
        const char* label = r.Low < 0 || r.Low > 65535 ? kLowLabel : r.Range < 0 || r.Range > 65535 ? kRangeLabel : nullptr;
        if (label) {
            MessageBox(CString::Formatted("%s超出范围(%s～%s)", ItemLabel(kLoopItem, n + 1, label), "0", "6553.5"), "错误",
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return CheckFields(plan);
}

void CPidV16CtrlDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Text(pDX, 1658, m_strCurLoop);
    DDX_Text(pDX, 1590, m_D);
    DDX_Text(pDX, 1589, m_I);
    ExchangeList(pDX, 1661, m_FuncMode);
    DDX_Text(pDX, 1663, m_T);
    DDX_Text(pDX, 1664, m_Low);
    ExchangeList(pDX, 1662, m_OutMode);
    DDX_Text(pDX, 1665, m_Range);
    DDX_Text(pDX, 1588, m_P);
    ExchangeList(pDX, 1668, m_Pgain);
    ExchangeList(pDX, 1659, m_PVin);
    DDX_Text(pDX, 1666, m_SF);
    DDX_Text(pDX, 1587, m_SV);
    ExchangeList(pDX, 1667, m_SvType);
    for (int k = 0; k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
    DDX_Control(pDX, 1659, m_cbInputChannel);
    DDX_Control(pDX, 1667, m_cbSetInput);
}

void CPidV16CtrlDlg::InitLoopControls() {
    m_cbInputChannel.ResetContent();
    m_cbSetInput.ResetContent();
    m_cbSetInput.AddString("固定值");
    m_cbSetInput.AddString("设定曲线");
    for (int i = 1; i <= m_nChannelCount; ++i) {
        const CString item = CString::Formatted(kChannelItem, i);
        m_cbInputChannel.AddString(item);
        m_cbSetInput.AddString(item);
    }
    for (int j = 1; j <= LoopsInUse(); ++j) m_cbSetInput.AddString(CString::Formatted(kLoopItem, j));
    const CMainDlg* pMain = GetMainDlg();
    m_nSelReg = SelectRegister(pMain ? pMain->m_nModelIndex : -1);
}
