/*
 * Describes the first menu as one block of registers 30 to 60, with the alarms placed by the base
 * class and the loop parameters from 48 on.
 */
#include "pages/led/ledpid1cfg1dlg.h"

CLedPid1Cfg1Dlg::CLedPid1Cfg1Dlg() : CLedAlarmMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPid1Cfg1Dlg::~CLedPid1Cfg1Dlg() = default;

void CLedPid1Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 31);
    DescribeAlarms(b);
    b.Float(48, m_P1, "P1", "比例带", kP1Id);
    b.Word(50, m_I1, "I1", "积分时间", kI1Id);
    b.Word(51, m_D1, "D1", "微分时间", kD1Id);
    b.Byte(52, m_T1, "T1", "输出周期", kT1Id);
    // A factor of 0.25 travels as 25, and a byte cannot carry more than 2.55.
    b.Byte100(53, m_SF, "SF", "抑制系数", kSFId);
    for (int r = 54; r <= 57; ++r) b.Zero(r);  // not used by this page: read and ignored, written as 0
    b.Byte(58, m_T2, "T2", "输出周期2", kT2Id);
    b.Zero(59);
    b.List(60, m_auto, "auto", "自整定", kAutoId).Entries({"停止", "进行"});
}
