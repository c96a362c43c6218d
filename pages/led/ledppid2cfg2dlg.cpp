/*
 * Maps the second menu onto registers 62 to 129 in three adjoining blocks, mixing shared runs with
 * the lists for heating-cooling mode and second output. Both alarm types use one table.
 */
#include "pages/led/ledppid2cfg2dlg.h"

CLedPPid2Cfg2Dlg::CLedPPid2Cfg2Dlg() : CLedValveMenuPage(IDD) { UseTemplate(&Template); }

CLedPPid2Cfg2Dlg::~CLedPPid2Cfg2Dlg() = default;

void CLedPPid2Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms = AlarmTypes({"手自动输出"});

    CRegBlock& b = plan.Block(62, 27);
    DescribeInputAndAlarms(b, 62, nullptr, {{m_almtype1, kAlarms}, {m_almtype2, kAlarms}});
    // With two alarm types the run before is six registers long, 62 to 67, so the link starts at
    // 68, not 70 as on the page with four alarms.
    DescribeLink(b, 68);
    b.List(73, m_post, "post", "上电方式", kPostId).Entries(ProgramPowerOnModes());
    DescribeAction(b, 74);
    b.List(75, m_hcmode, "hcmode", "加热制冷模式", kHcmodeId).Entries({"标准模式", "加热制冷双输出"});
    b.List(76, m_outmode, "outmode", "输出方式", kOutputModeId).Entries({"PWM输出", "模拟量输出", "阀位输出", "移相输出"});
    b.List(77, m_outmode2, "outmode2", "输出方式2", kOutmode2Id).Entries({"PWM输出", "模拟量输出"});
    b.List(78, m_piddis, "piddis", "SV显示内容", kPidDisplayId).Entries(ProgramDisplays());
    b.List(79, m_pgain, "pgain", "算式类型", kPgainId).Entries({"温度算式", "经典算式", "位式控制"});
    b.List(80, m_ctrltype, "ctrltype", "控制方式", kControlTypeId).Entries({"单路输入PID", "双路阀位控制"});
    // From here to register 88 the addresses match the other fifty-segment regulator again: the
    // two registers saved on alarms went to the mode and the second output.
    DescribeValve(b, 81);
    DescribeControlLimits(b, 85);

    CRegBlock& c = plan.Block(89, 30);
    DescribeInputShifts(c, 89, "输入迁移零点", "输入迁移比例");
    // Output 1's shift comes before output 2's here.
    DescribeOutputShifts(c, 97);
    DescribeRetransmissionAndFlash(c, 105);
    DescribeRangeAndCutoff(c, 113);

    CRegBlock& d = plan.Block(119, 11);
    DescribeSecondInput(d, 119);
    DescribeSecondRange(d, 126);
}
