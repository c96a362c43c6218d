#include "pages/led/ledpid1cfg2dlg.h"

#include "core/maindlg.h"

CLedPid1Cfg2Dlg::CLedPid1Cfg2Dlg() : CLedValveMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPid1Cfg2Dlg::~CLedPid1Cfg2Dlg() = default;

bool CLedPid1Cfg2Dlg::HasHysteresis() const {
    const CMainDlg* pMain = GetMainDlg();
    return pMain && pMain->m_strVersion == "V5.00";
}

void CLedPid1Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms12 = AlarmTypes({"手自动输出"});
    static const CListTable kAlarms3 = AlarmTypes({"手自动输出", "正转输出"});
    static const CListTable kAlarms4 = AlarmTypes({"手自动输出", "反转输出"});

    CRegBlock& sv = plan.Block(2, 2);
    sv.Float(2, m_SV, "SV", "给定值", 1124);

    CRegBlock& b = plan.Block(70, 29);
    b.List(70, m_signal1, "signal1", "测量信号信号类型", 1079, &kLedSignalTypeList);
    b.List(71, m_point1, "point1", "测量信号小数点", 1080, &kDecimalPointList);
    b.List(72, m_almtype1, "almtype1", "第一报警类型", 1090).Entries(kAlarms12);
    b.List(73, m_almtype2, "almtype2", "第二报警类型", 1091).Entries(kAlarms12);
    b.List(74, m_almtype3, "almtype3", "第三报警类型", 1094).Entries(kAlarms3);
    b.List(75, m_almtype4, "almtype4", "第四报警类型", 1096).Entries(kAlarms4);
    b.List(76, m_alg1, "alg1", "闪烁报警", 1098, &kYesNoList);
    b.Byte(77, m_filter1, "filter1", "测量信号滤波系数", 1104);
    DescribeLink(b, 78);
    b.List(83, m_functype, "functype", "作用方式", 1139).Entries({"正作用", "反作用"});
    b.List(84, m_hcmode, "hcmode", "加热制冷模式", 1147).Entries({"标准模式", "加热制冷双输出"});
    b.List(85, m_outmode, "outmode", "输出方式", 1140).Entries({"PWM输出", "模拟量输出", "阀位输出", "移相输出"});
    b.List(86, m_outmode2, "outmode2", "输出方式2", 1146).Entries({"PWM输出", "模拟量输出"});
    b.List(87, m_piddis, "piddis", "SV光柱/SV数字显示", 1141).Entries(PidDisplays());
    b.List(88, m_pgain, "pgain", "算式类型", 1726).Entries({"温度算式", "经典算式", "位式控制"});
    b.List(89, m_ctrltype, "ctrltype", "控制方式", 1135).Entries({"单路输入PID", "双路阀位控制", "双路外给定"});
    DescribeValve(b, 90);
    b.List(94, m_potype, "potype", "上电手自动状态", 1137).Entries({"手动", "自动", "记忆"});
    DescribeControlLimits(b, 95);

    CRegBlock& c = plan.Block(99, 28);
    DescribeInputShifts(c, 99, "测量信号输入迁移零点", "测量信号输入迁移比例");
    DescribeOutputShifts(c, 107);
    DescribeRetransmissionAndFlash(c, 115);
    c.Float(123, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    c.Float(125, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);

    const bool hysteresis = HasHysteresis();
    CRegBlock& d = plan.Block(127, hysteresis ? 23 : 21);
    d.Float(127, m_low1, "low1", "测量信号测量量程下限", 1081);
    d.Float(129, m_range1, "range1", "测量信号测量量程上限", 1082);
    d.Float(131, m_cutoff1, "cutoff1", "小信号切除", 1108);
    DescribeSecondInput(d, 133);
    d.Float(140, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    d.Float(142, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    DescribeSecondRange(d, 144);
    // The edit box and the file keep the hysteresis whatever the version; only "V5.00" sends it.
    CRegBlock& hyst = hysteresis ? d : plan.Unsent();
    hyst.Float(148, m_mandband, "mandband", "控制回差", 1097);
}
