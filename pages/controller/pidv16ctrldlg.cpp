#include "pages/controller/pidv16ctrldlg.h"

#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "platform/ddx.h"
#include "resources/pagetemplates.h"

namespace {
const char kLoopItem[] = "回路%d";
}  // namespace

CPidV16CtrlDlg::CPidV16CtrlDlg() : CPidLoopPage(IDD) {
    EnsurePageTemplate(IDD, &PidV16CtrlDlgTemplate);
    for (int n = 0; n < kMaxLoops; ++n) StoreLoop(n);
}

CPidV16CtrlDlg::~CPidV16CtrlDlg() = default;

int CPidV16CtrlDlg::SelectRegister(const TypeRow& type) {
    if (type.counts.loops == 0) return 0;
    switch (type.page.map) {
    case RecorderMap::V16: return 77;
    case RecorderMap::Wide: return 400;
    case RecorderMap::None: break;
    }
    return 0;
}

void CPidV16CtrlDlg::ShowLoop(int n) {
    if (n >= 0 && n < kMaxLoops) ShowPid(m_loop[n]);
}

void CPidV16CtrlDlg::StoreLoop(int n) {
    if (n >= 0 && n < kMaxLoops) StorePid(m_loop[n]);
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
    w.Word(R + 6, r.Low, "Low", ItemLabel(kLoopItem, n + 1, "输出下限"), 0);
    w.Word(R + 7, r.Range, "Range", ItemLabel(kLoopItem, n + 1, "输出上限"), 0);
    w.Byte(R + 8, r.SF, "SF", ItemLabel(kLoopItem, n + 1, "抑制系数"), 0);
    w.List(R + 9, r.SvType, "SvType", ItemLabel(kLoopItem, n + 1, "设定输入"), 0);
    w.Word(R + 10, r.I, "I", ItemLabel(kLoopItem, n + 1, "积分时间"), 0);
    w.Word(R + 11, r.D, "D", ItemLabel(kLoopItem, n + 1, "微分时间"), 0);
    w.Float(R + 12, r.P, "P", ItemLabel(kLoopItem, n + 1, "比例带"), 0);
    w.Float(R + 14, r.SV, "SV", ItemLabel(kLoopItem, n + 1, "设定值"), 0);
}

void CPidV16CtrlDlg::DoDataExchange(CDataExchange* pDX) {
    CPidLoopPage::DoDataExchange(pDX);
    for (int k = 0; k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
}

void CPidV16CtrlDlg::InitLoopControls() {
    CPidLoopPage::InitLoopControls();
    m_nSelReg = SelectRegister(Type());
}
