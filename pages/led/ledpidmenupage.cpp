/*
 * Adds PID menu fields to a page's register plan. The helpers place them at offsets from a start
 * register in a block that the caller has opened wide enough; the set value opens its own.
 */
#include "pages/led/ledpidmenupage.h"

#include "pages/common/listtable.h"

namespace {

// Passed by address to the labels and to DescribeInputAndAlarms, so it lives at file scope, not in
// a function.
const CString kMeasuring("测量信号");

}  // namespace

CLedPidMenuPage::CLedPidMenuPage(UINT idTemplate) : CLedValveMenuPage(idTemplate) {}

CLedPidMenuPage::~CLedPidMenuPage() = default;

CItemLabel CLedPidMenuPage::Measuring(const char* name) { return CItemLabel(&kMeasuring, name); }

void CLedPidMenuPage::DescribeSetpoint(CPagePlan& plan) {
    CRegBlock& sv = plan.Block(2, 2);
    sv.Float(2, m_SV, "SV", "给定值", 1124);
}

void CLedPidMenuPage::DescribeMeasuringInput(CRegBlock& b, int reg) {
    // Alarms 1 and 2 share a table; alarm 3 adds the forward output and alarm 4 the reverse. Being
    // static, the tables are built once, on the first call.
    static const CListTable kAlarms12 = AlarmTypes({"手自动输出"});
    static const CListTable kAlarms3 = AlarmTypes({"手自动输出", "正转输出"});
    static const CListTable kAlarms4 = AlarmTypes({"手自动输出", "反转输出"});

    DescribeInputAndAlarms(b, reg, &kMeasuring,
                           {{m_almtype1, kAlarms12}, {m_almtype2, kAlarms12}, {m_almtype3, kAlarms3},
                            {m_almtype4, kAlarms4}});
}

void CLedPidMenuPage::DescribePowerOnState(CRegBlock& b, int reg) {
    b.List(reg, m_potype, "potype", "上电手自动状态", 1137).Entries({"手动", "自动", "记忆"});
}

void CLedPidMenuPage::DescribeFlashAndBar(CRegBlock& b, int reg) {
    DescribeRetransmissionAndFlash(b, reg);
    b.Float(reg + 8, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    b.Float(reg + 10, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);
}

// The second input fills reg+6 to reg+12, so the SV limits start at reg+13. With reg 100, the
// second range starts at 117.
void CLedPidMenuPage::DescribeRangesAndSecondInput(CRegBlock& b, int reg) {
    b.Float(reg, m_low1, "low1", Measuring("测量量程下限"), 1081);
    b.Float(reg + 2, m_range1, "range1", Measuring("测量量程上限"), 1082);
    b.Float(reg + 4, m_cutoff1, "cutoff1", "小信号切除", 1108);
    DescribeSecondInput(b, reg + 6);
    b.Float(reg + 13, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    b.Float(reg + 15, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    DescribeSecondRange(b, reg + 17);
}
