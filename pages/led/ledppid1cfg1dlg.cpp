/*
 * Describes registers 30 to 61 as one block; the fields named here also supply the labels when
 * Template builds the dialog. The block ends just before register 62, where the second menu
 * starts.
 */
#include "pages/led/ledppid1cfg1dlg.h"

CLedPPid1Cfg1Dlg::CLedPPid1Cfg1Dlg() : CLedAlarmMenuPage(IDD) { UseTemplate(&Template); }

CLedPPid1Cfg1Dlg::~CLedPPid1Cfg1Dlg() = default;

void CLedPPid1Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 32);
    DescribeAlarms(b);
    b.Zero(48);
    b.Float(49, m_P1, "P1", "比例带 P", kP1Id);
    b.Word(51, m_I1, "I1", "积分时间 I", kI1Id);
    b.Word(52, m_D1, "D1", "微分时间 D", kD1Id);
    b.Byte100(53, m_SF, "SF", "抑制系数", kSFId);
    // Registers without a field are still described, which keeps the block free of gaps.
    for (int r = 54; r <= 57; ++r) b.Zero(r);
    b.Byte(58, m_T1, "T1", "输出周期", kT1Id);
    b.List(59, m_auto, "auto", "自整定", kAutoId).Entries({"停止", "进行"});
    b.Float(60, m_pidautodv, "pidautodv", "逻辑回差值", kPidautodvId);
}
