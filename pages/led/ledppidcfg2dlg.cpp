/*
 * Maps the second menu onto registers 62 to 114 in two adjoining blocks; the setpoint program
 * follows at 115. There is no valve or second input, so the control limits come directly after the
 * control mode, at 81.
 */
#include "pages/led/ledppidcfg2dlg.h"

CLedPPidCfg2Dlg::CLedPPidCfg2Dlg() : CLedSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedPPidCfg2Dlg::~CLedPPidCfg2Dlg() = default;

void CLedPPidCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms = AlarmTypes({"程序段停止"});

    CRegBlock& b = plan.Block(62, 31);
    // One table serves the four alarm types, which share the same choices.
    DescribeInputAndAlarms(b, 62, nullptr,
                           {{m_almtype1, kAlarms}, {m_almtype2, kAlarms}, {m_almtype3, kAlarms}, {m_almtype4, kAlarms}});
    DescribeLink(b, 70);
    b.List(75, m_post, "post", "上电方式", kPostId).Entries(ProgramPowerOnModes());
    DescribeAction(b, 76);
    b.List(77, m_outmode, "outmode", "输出方式", kOutputModeId).Entries({"PWM输出", "模拟量输出"});
    b.List(78, m_piddis, "piddis", "SV显示内容", kPidDisplayId).Entries({"目标值", "输出值"});
    b.List(79, m_pidtype, "pidtype", "算式类型", kPidtypeId).Entries({"温控算式", "经典算式"});
    b.List(80, m_ctrltype, "ctrltype", "控制方式", kControlTypeId).Entries({"单路输入PID"});
    DescribeControlLimits(b, 81);
    // Eight registers, 85 to 92, complete the block of 31, and the next block goes on at 93.
    DescribeInputShifts(b, 85, "输入迁移零点", "输入迁移比例");

    CRegBlock& c = plan.Block(93, 22);
    DescribeShiftsRetransmissionFirst(c, 93);
    DescribeRetransmissionAndFlash(c, 101);
    DescribeRangeAndCutoff(c, 109);
}
