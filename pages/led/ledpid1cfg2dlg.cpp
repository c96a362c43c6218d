/*
 * Describes the second menu as a setpoint followed by three adjoining blocks from register 70 on.
 * Shared runs come from the base class, which is told where each starts, and the fields special to
 * this page fill the registers between them. The instrument version decides how long the last
 * block is.
 */
#include "pages/led/ledpid1cfg2dlg.h"

#include "core/maindlg.h"

CLedPid1Cfg2Dlg::CLedPid1Cfg2Dlg() : CLedPidMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPid1Cfg2Dlg::~CLedPid1Cfg2Dlg() = default;

// Without a main window the answer is false, which selects the shorter layout.
bool CLedPid1Cfg2Dlg::HasHysteresis() const {
    const CMainDlg* pMain = GetMainDlg();
    return pMain && pMain->m_strVersion == "V5.00";
}

void CLedPid1Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    DescribeSetpoint(plan);

    CRegBlock& b = plan.Block(70, 29);
    DescribeMeasuringInput(b, 70);
    DescribeLink(b, 78);
    DescribeAction(b, 83);
    b.List(84, m_hcmode, "hcmode", "加热制冷模式", kHcmodeId).Entries({"标准模式", "加热制冷双输出"});
    b.List(85, m_outmode, "outmode", "输出方式", kOutputModeId).Entries({"PWM输出", "模拟量输出", "阀位输出", "移相输出"});
    b.List(86, m_outmode2, "outmode2", "输出方式2", kOutmode2Id).Entries({"PWM输出", "模拟量输出"});
    b.List(87, m_piddis, "piddis", "SV光柱/SV数字显示", kPidDisplayId).Entries(PidDisplays());
    b.List(88, m_pgain, "pgain", "算式类型", kPgainId).Entries({"温度算式", "经典算式", "位式控制"});
    b.List(89, m_ctrltype, "ctrltype", "控制方式", kControlTypeId).Entries({"单路输入PID", "双路阀位控制", "双路外给定"});
    DescribeValve(b, 90);
    DescribePowerOnState(b, 94);
    DescribeControlLimits(b, 95);

    CRegBlock& c = plan.Block(99, 28);
    DescribeInputShifts(c, 99, Measuring("输入迁移零点"), Measuring("输入迁移比例"));
    DescribeOutputShifts(c, 107);
    DescribeFlashAndBar(c, 115);

    // Asked once, so that the block length and the place of the hysteresis agree. With 23
    // registers the block covers 127 to 149 and holds the float at 148; with 21 it stops at 147.
    const bool hysteresis = HasHysteresis();
    CRegBlock& d = plan.Block(127, hysteresis ? 23 : 21);
    DescribeRangesAndSecondInput(d, 127);
    // The edit box and the file keep the hysteresis whatever the version; only "V5.00" sends it.
    CRegBlock& hyst = hysteresis ? d : plan.Unsent();
    hyst.Float(148, m_mandband, "mandband", "控制回差", kMandbandId);
}
