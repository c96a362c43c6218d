/*
 * Describes the second menu as a setpoint and three adjoining blocks covering registers 57 to 133.
 * The base class describes the shared runs from the start register it is given, and this page adds
 * its own lists and limits between them. Moving a run means moving what follows it and adjusting
 * the block lengths.
 */
#include "pages/led/ledpidcfg2dlg.h"

namespace {

// The two outputs' shifts are named under the outputs' titles, as their groups show them.
const CString kControlOutput("控制输出"), kRetransmission("变送输出");
// The label receives the address of the title, so the titles are kept at file scope rather than
// inside a function.
CItemLabel ControlOutput(const char* name) { return CItemLabel(&kControlOutput, name); }
CItemLabel Retransmission(const char* name) { return CItemLabel(&kRetransmission, name); }

}  // namespace

CLedPidCfg2Dlg::CLedPidCfg2Dlg() : CLedPidMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPidCfg2Dlg::~CLedPidCfg2Dlg() = default;

void CLedPidCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    DescribeSetpoint(plan);

    // Covers 57 to 84; the upper output limit at 83 takes the last two registers.
    CRegBlock& b = plan.Block(57, 28);
    DescribeMeasuringInput(b, 57);
    DescribeLink(b, 65);
    DescribeAction(b, 70);
    b.List(71, m_outmode, "outmode", "输出方式", kOutputModeId).Entries({"PWM输出", "模拟量输出", "阀位输出"});
    b.List(72, m_piddis, "piddis", "SV光柱/SV数字显示", kPidDisplayId).Entries(PidDisplays());
    b.List(73, m_pidtype, "pidtype", "算式类型", kPidtypeId).Entries({"温控算式", "经典算式"});
    b.List(74, m_ctrltype, "ctrltype", "控制方式", kControlTypeId).Entries({"单路输入PID", "双路阀位控制", "双路外给定"});
    b.List(75, m_vtype, "vtype", "阀门类型", kVtypeId).Entries({"无限位", "有限位"});
    DescribeValve(b, 76);
    DescribePowerOnState(b, 80);
    b.Float(81, m_outlow, "outlow", "输出下限", kOutputLowId);
    b.Float(83, m_outrange, "outrange", "输出上限", kOutputHighId);

    // The retransmission output's shift comes before the control output's.
    CRegBlock& c = plan.Block(85, 28);
    DescribeInputShifts(c, 85, Measuring("输入迁移零点"), Measuring("输入迁移比例"));
    c.Float(93, m_out2b, "out2b", Retransmission("输出迁移零点"), 1120);
    c.Float(95, m_out2k, "out2k", Retransmission("输出迁移比例"), 1121);
    c.Float(97, m_out1b, "out1b", ControlOutput("输出迁移零点"), 1088);
    c.Float(99, m_out1k, "out1k", ControlOutput("输出迁移比例"), 1089);
    DescribeFlashAndBar(c, 101);

    CRegBlock& d = plan.Block(113, 21);
    DescribeRangesAndSecondInput(d, 113);
}
