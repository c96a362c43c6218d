/*
 * Describes the first menu as one block of registers 30 to 56, the alarms coming from the base
 * class.
 */
#include "pages/led/ledpidcfg1dlg.h"

CLedPidCfg1Dlg::CLedPidCfg1Dlg() : CLedAlarmMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPidCfg1Dlg::~CLedPidCfg1Dlg() = default;

void CLedPidCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 27);
    DescribeAlarms(b);
    b.Float(48, m_P, "P", "比例带 P", kPId);
    b.Word(50, m_I, "I", "积分时间 I", kIId);
    b.Word(51, m_D, "D", "微分时间 D", kDId);
    b.Byte(52, m_T0, "T0", "PID运算周期", kT0Id);
    b.Byte(53, m_T1, "T1", "输出周期", kT1Id);
    b.List(54, m_auto, "auto", "自整定", kAutoId).Entries({"停止", "进行"});
    // The float fills 55 and 56, which is why the block is 27 registers long.
    b.Float(55, m_SF, "SF", "抑制系数", kSFId);  // a float here, not hundredths in a byte
}
