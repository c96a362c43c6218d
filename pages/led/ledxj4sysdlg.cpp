/*
 * Describes the system registers in two blocks, with the link and cold-junction fields left to the
 * base class.
 */
#include "pages/led/ledxj4sysdlg.h"

#include "pages/led/xjlists.h"
CLedXJ4SysDlg::CLedXJ4SysDlg() : CLedPatrolSysPage(IDD) { UseTemplate(&Template); }

CLedXJ4SysDlg::~CLedXJ4SysDlg() = default;

void CLedXJ4SysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 12);
    DescribeLink(b);
    // Registers 35 and 37 lie inside the run 30 to 41, so they are described although no field
    // uses them.
    b.Zero(35);
    b.List(36, m_almmode, "almmode", "统一报警选择", kAlmmodeId).Entries(kXj4AlarmModeList);
    b.Zero(37);
    DescribeColdJunction(b);

    CRegBlock& c = plan.Block(86, 2);
    c.List(86, m_caltype, "caltype", "运算单元", kCaltypeId).Entries(kXj4ComputeList);
    c.List(87, m_calpoint, "calpoint", "运算结果小数点", kCalpointId).Entries(kDecimalPointList);
}
