#include "pages/led/ledpidmenupage.h"

#include "pages/common/listtable.h"

CLedPidMenuPage::CLedPidMenuPage(UINT idTemplate) : CLedValveMenuPage(idTemplate) {}

CLedPidMenuPage::~CLedPidMenuPage() = default;

void CLedPidMenuPage::DescribeSetpoint(CPagePlan& plan) {
    CRegBlock& sv = plan.Block(2, 2);
    sv.Float(2, m_SV, "SV", "给定值", 1124);
}

void CLedPidMenuPage::DescribeMeasuringInput(CRegBlock& b, int reg) {
    static const CListTable kAlarms12 = AlarmTypes({"手自动输出"});
    static const CListTable kAlarms3 = AlarmTypes({"手自动输出", "正转输出"});
    static const CListTable kAlarms4 = AlarmTypes({"手自动输出", "反转输出"});

    b.List(reg, m_signal1, "signal1", "测量信号信号类型", 1079, &kLedSignalTypeList);
    b.List(reg + 1, m_point1, "point1", "测量信号小数点", 1080, &kDecimalPointList);
    b.List(reg + 2, m_almtype1, "almtype1", "第一报警类型", 1090).Entries(kAlarms12);
    b.List(reg + 3, m_almtype2, "almtype2", "第二报警类型", 1091).Entries(kAlarms12);
    b.List(reg + 4, m_almtype3, "almtype3", "第三报警类型", 1094).Entries(kAlarms3);
    b.List(reg + 5, m_almtype4, "almtype4", "第四报警类型", 1096).Entries(kAlarms4);
    b.List(reg + 6, m_alg1, "alg1", "闪烁报警", 1098, &kYesNoList);
    b.Byte(reg + 7, m_filter1, "filter1", "测量信号滤波系数", 1104);
}

void CLedPidMenuPage::DescribePowerOnState(CRegBlock& b, int reg) {
    b.List(reg, m_potype, "potype", "上电手自动状态", 1137).Entries({"手动", "自动", "记忆"});
}

void CLedPidMenuPage::DescribeFlashAndBar(CRegBlock& b, int reg) {
    DescribeRetransmissionAndFlash(b, reg);
    b.Float(reg + 8, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    b.Float(reg + 10, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);
}

void CLedPidMenuPage::DescribeRangesAndSecondInput(CRegBlock& b, int reg) {
    b.Float(reg, m_low1, "low1", "测量信号测量量程下限", 1081);
    b.Float(reg + 2, m_range1, "range1", "测量信号测量量程上限", 1082);
    b.Float(reg + 4, m_cutoff1, "cutoff1", "小信号切除", 1108);
    DescribeSecondInput(b, reg + 6);
    b.Float(reg + 13, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    b.Float(reg + 15, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    DescribeSecondRange(b, reg + 17);
}
