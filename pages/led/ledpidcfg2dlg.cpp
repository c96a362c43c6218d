#include "pages/led/ledpidcfg2dlg.h"

CLedPidCfg2Dlg::CLedPidCfg2Dlg() : CLedValveMenuPage(IDD) {
    UseTemplate(&Template);
}

CLedPidCfg2Dlg::~CLedPidCfg2Dlg() = default;

void CLedPidCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms12 = AlarmTypes({"手自动输出"});
    static const CListTable kAlarms3 = AlarmTypes({"手自动输出", "正转输出"});
    static const CListTable kAlarms4 = AlarmTypes({"手自动输出", "反转输出"});

    CRegBlock& sv = plan.Block(2, 2);
    sv.Float(2, m_SV, "SV", "给定值", 1124);

    CRegBlock& b = plan.Block(57, 28);
    b.List(57, m_signal1, "signal1", "测量信号信号类型", 1079, &kLedSignalTypeList);
    b.List(58, m_point1, "point1", "测量信号小数点", 1080, &kDecimalPointList);
    b.List(59, m_almtype1, "almtype1", "第一报警类型", 1090).Entries(kAlarms12);
    b.List(60, m_almtype2, "almtype2", "第二报警类型", 1091).Entries(kAlarms12);
    b.List(61, m_almtype3, "almtype3", "第三报警类型", 1094).Entries(kAlarms3);
    b.List(62, m_almtype4, "almtype4", "第四报警类型", 1096).Entries(kAlarms4);
    b.List(63, m_alg1, "alg1", "闪烁报警", 1098, &kYesNoList);
    b.Byte(64, m_filter1, "filter1", "测量信号滤波系数", 1104);
    DescribeLink(b, 65);
    b.List(70, m_functype, "functype", "作用方式", 1139).Entries({"正作用", "反作用"});
    b.List(71, m_outmode, "outmode", "输出方式", 1140).Entries({"PWM输出", "模拟量输出", "阀位输出"});
    b.List(72, m_piddis, "piddis", "SV光柱/SV数字显示", 1141).Entries(PidDisplays());
    b.List(73, m_pidtype, "pidtype", "算式类型", 1142).Entries({"温控算式", "经典算式"});
    b.List(74, m_ctrltype, "ctrltype", "控制方式", 1135).Entries({"单路输入PID", "双路阀位控制", "双路外给定"});
    b.List(75, m_vtype, "vtype", "阀门类型", 1138).Entries({"无限位", "有限位"});
    DescribeValve(b, 76);
    b.List(80, m_potype, "potype", "上电手自动状态", 1137).Entries({"手动", "自动", "记忆"});
    b.Float(81, m_outlow, "outlow", "输出下限", 1092);
    b.Float(83, m_outrange, "outrange", "输出上限", 1093);

    // The retransmission output's shift comes before the control output's.
    CRegBlock& c = plan.Block(85, 28);
    DescribeInputShifts(c, 85, "测量信号输入迁移零点", "测量信号输入迁移比例");
    c.Float(93, m_out2b, "out2b", "变送输出输出迁移零点", 1120);
    c.Float(95, m_out2k, "out2k", "变送输出输出迁移比例", 1121);
    c.Float(97, m_out1b, "out1b", "控制输出输出迁移零点", 1088);
    c.Float(99, m_out1k, "out1k", "控制输出输出迁移比例", 1089);
    DescribeRetransmissionAndFlash(c, 101);
    c.Float(109, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    c.Float(111, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);

    CRegBlock& d = plan.Block(113, 21);
    d.Float(113, m_low1, "low1", "测量信号测量量程下限", 1081);
    d.Float(115, m_range1, "range1", "测量信号测量量程上限", 1082);
    d.Float(117, m_cutoff1, "cutoff1", "小信号切除", 1108);
    DescribeSecondInput(d, 119);
    d.Float(126, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    d.Float(128, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    DescribeSecondRange(d, 130);
}
