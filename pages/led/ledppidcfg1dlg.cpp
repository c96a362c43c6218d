#include "pages/led/ledppidcfg1dlg.h"

CLedPPidCfg1Dlg::CLedPPidCfg1Dlg() : CLedAlarmMenuPage(IDD) { UseTemplate(&Template); }

CLedPPidCfg1Dlg::~CLedPPidCfg1Dlg() = default;

void CLedPPidCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 32);
    DescribeAlarms(b);
    b.List(48, m_ctrltype, "ctrltype", "控制模型", kCtrltypeId).Entries({"单区PID", "双区PID"});
    b.Float(49, m_P1, "P1", "下偏差比例带 P", kP1Id);
    b.Word(51, m_I1, "I1", "下偏差积分时间 I", kI1Id);
    b.Word(52, m_D1, "D1", "下偏差微分时间 D", kD1Id);
    // The second zone repeats the pattern of the first, a float and two words: 53 and 54, 55, 56.
    b.Float(53, m_P2, "P2", "上偏差比例带 P", kP2Id);
    b.Word(55, m_I2, "I2", "上偏差积分时间 I", kI2Id);
    b.Word(56, m_D2, "D2", "上偏差微分时间 D", kD2Id);
    b.Byte(57, m_T0, "T0", "PID运算周期", kT0Id);
    b.Byte(58, m_T1, "T1", "输出周期", kT1Id);
    b.List(59, m_auto, "auto", "自整定", kAutoId).Entries({"停止", "进行"});
    b.Float(60, m_manautoah, "manautoah", "逻辑回差值", kManautoahId);
}
