#include "pages/led/ledppidcfg2dlg.h"

CLedPPidCfg2Dlg::CLedPPidCfg2Dlg() : CLedSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedPPidCfg2Dlg::~CLedPPidCfg2Dlg() = default;

void CLedPPidCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CListTable kAlarms = AlarmTypes({"程序段停止"});

    CRegBlock& b = plan.Block(62, 31);
    b.List(62, m_signal1, "signal1", "信号类型", 1079, &kLedSignalTypeList);
    b.List(63, m_point1, "point1", "小数点", 1080, &kDecimalPointList);
    b.List(64, m_almtype1, "almtype1", "第一报警类型", 1090).Entries(kAlarms);
    b.List(65, m_almtype2, "almtype2", "第二报警类型", 1091).Entries(kAlarms);
    b.List(66, m_almtype3, "almtype3", "第三报警类型", 1094).Entries(kAlarms);
    b.List(67, m_almtype4, "almtype4", "第四报警类型", 1096).Entries(kAlarms);
    b.List(68, m_alg1, "alg1", "闪烁报警", 1098, &kYesNoList);
    b.Byte(69, m_filter1, "filter1", "滤波系数", 1104);
    DescribeLink(b, 70);
    b.List(75, m_post, "post", "上电方式", 1143).Entries({"停止状态", "起始段运行", "测量值起步", "记忆段运行"});
    b.List(76, m_functype, "functype", "作用方式", 1139).Entries({"正作用", "反作用"});
    b.List(77, m_outmode, "outmode", "输出方式", 1140).Entries({"PWM输出", "模拟量输出"});
    b.List(78, m_piddis, "piddis", "SV显示内容", 1141).Entries({"目标值", "输出值"});
    b.List(79, m_pidtype, "pidtype", "算式类型", 1142).Entries({"温控算式", "经典算式"});
    b.List(80, m_ctrltype, "ctrltype", "控制方式", 1135).Entries({"单路输入PID"});
    DescribeControlLimits(b, 81);
    DescribeInputShifts(b, 85, "输入迁移零点", "输入迁移比例");

    CRegBlock& c = plan.Block(93, 22);
    DescribeShiftsRetransmissionFirst(c, 93);
    DescribeRetransmissionAndFlash(c, 101);
    DescribeRangeAndCutoff(c, 109);
}
