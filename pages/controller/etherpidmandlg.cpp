/*
 * Reads and writes the manual-control values of all fourteen loops through one register block. Run
 * builds a plan for the given direction, DescribeExchange ties registers to members and controls,
 * and RunPlan carries it out. Both directions share that one description, so a change to a
 * register or member there affects reading and writing alike.
 */
#include "pages/controller/etherpidmandlg.h"

#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"

namespace {
const char kLoopItem[] = "回路%d";
constexpr int kBlockStart = 4988;
// Fourteen floats of two registers each fill 4988 to 5015; the two bit words after them bring 28
// to 30.
constexpr int kBlockCount = 30;
constexpr int kAutoReg = 5016;
constexpr int kSelfTuneReg = 5017;
}  // namespace

CEtherPIDManDlg::CEtherPIDManDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_bShowAfterFailedRead = true;  // a failed read still shows the members as they are
    for (int n = 0; n < kLoops; ++n) {
        m_nAutoMode[n] = -1;
        m_nSelfTune[n] = -1;
        m_fOutput[n] = 0.0f;
    }
}

CEtherPIDManDlg::~CEtherPIDManDlg() = default;

void CEtherPIDManDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(kBlockStart, kBlockCount);
    for (int n = 0; n < kLoops; ++n)
        b.FloatBE(kBlockStart + 2 * n, m_fOutput[n], nullptr, ItemLabel(kLoopItem, n + 1, "输出值"), OutputControl(n));
    // One bit per loop, loop 1 in bit 0; bits 14 and 15 go out 0.
    CRegField& autoBits = b.Packed(kAutoReg, RegEnc::kWord, "手自动状态");
    CRegField& tuneBits = b.Packed(kSelfTuneReg, RegEnc::kWord, "自整定");
    for (int n = 0; n < kLoops; ++n) {
        // For loop 3, n is 2 and 1 << n is 4, which is bit 2. The 2 is the number of states and
        // must match the two list entries, whose order gives the bit value.
        autoBits.Part(m_nAutoMode[n], 1 << n, 2, AutoModeControl(n), RegBind::kList)
            .PartLabel(ItemLabel(kLoopItem, n + 1, "手自动状态"))
            .PartEntries({"手动", "自动"});
        tuneBits.Part(m_nSelfTune[n], 1 << n, 2, SelfTuneControl(n), RegBind::kList)
            .PartLabel(ItemLabel(kLoopItem, n + 1, "自整定"))
            .PartEntries({"停止", "开启"});
    }
}

bool CEtherPIDManDlg::Run(CPagePlan::Direction dir) {
    CMainDlg* pMain = GetMainDlg();
    // Without a main dialog the exchange fails before any plan is built.
    if (!pMain) return false;
    CPagePlan plan(dir);
    DescribeExchange(plan);
    return RunPlan(plan, pMain);
}

bool CEtherPIDManDlg::ReadOutputs() { return Run(CPagePlan::kRead); }

bool CEtherPIDManDlg::WriteOutputs() { return Run(CPagePlan::kWrite); }

void CEtherPIDManDlg::DoDataExchange(CDataExchange* pDX) {
    CRegPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, 1022, m_btnWrite);
}
