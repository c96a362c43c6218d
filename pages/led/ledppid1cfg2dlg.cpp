/*
 * Maps the second menu onto registers 62 to 129 in three adjoining blocks. Shared helpers of the
 * base class describe the common runs, and the lists special to this regulator are written out
 * between them. The setpoint program begins right after, at register 130.
 */
#include "pages/led/ledppid1cfg2dlg.h"

CLedPPid1Cfg2Dlg::CLedPPid1Cfg2Dlg() : CLedValveMenuPage(IDD) { UseTemplate(&Template); }

CLedPPid1Cfg2Dlg::~CLedPPid1Cfg2Dlg() = default;

void CLedPPid1Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms12 = AlarmTypes({"程序停止报警"});
    static const CListTable kAlarms3 = AlarmTypes({"程序停止报警", "正转输出"});
    static const CListTable kAlarms4 = AlarmTypes({"程序停止报警", "反转输出"});

    CRegBlock& b = plan.Block(62, 27);
    // Four alarm types make this run eight registers long, 62 to 69, so the link fields start at
    // 70.
    DescribeInputAndAlarms(b, 62, nullptr,
                           {{m_almtype1, kAlarms12}, {m_almtype2, kAlarms12}, {m_almtype3, kAlarms3},
                            {m_almtype4, kAlarms4}});
    DescribeLink(b, 70);
    b.List(75, m_post, "post", "上电方式", kPostId).Entries(ProgramPowerOnModes());
    DescribeAction(b, 76);
    b.List(77, m_outmode, "outmode", "输出方式", kOutputModeId).Entries({"PWM输出", "模拟量输出", "阀位输出"});
    b.List(78, m_piddis, "piddis", "SV显示内容", kPidDisplayId).Entries(ProgramDisplays());
    b.List(79, m_pidtype, "pidtype", "算式类型", kPidtypeId).Entries({"温控算式", "经典算式"});
    b.List(80, m_ctrltype, "ctrltype", "控制方式", kControlTypeId).Entries({"单路输入PID", "双路阀位控制"});
    // The valve takes 81 to 84 and the control limits 85 to 88, which fills the block of 27
    // exactly.
    DescribeValve(b, 81);
    DescribeControlLimits(b, 85);

    CRegBlock& c = plan.Block(89, 30);
    DescribeInputShifts(c, 89, "输入迁移零点", "输入迁移比例");
    // The retransmission output's shift comes before the control output's here.
    DescribeShiftsRetransmissionFirst(c, 97);
    DescribeRetransmissionAndFlash(c, 105);
    DescribeRangeAndCutoff(c, 113);

    // Seven registers of the second input, 119 to 125, then four of its range, 126 to 129.
    CRegBlock& d = plan.Block(119, 11);
    DescribeSecondInput(d, 119);
    DescribeSecondRange(d, 126);
}
