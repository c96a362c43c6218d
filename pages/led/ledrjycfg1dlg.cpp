/*
 * Describes registers 30 to 47 as one block: the indicator's shared alarm fields first, then the
 * display choice in the last register, 47.
 */
#include "pages/led/ledrjycfg1dlg.h"

CLedRjyCfg1Dlg::CLedRjyCfg1Dlg() : CLedIndicatorMenuPage(IDD) { UseTemplate(&Template); }

CLedRjyCfg1Dlg::~CLedRjyCfg1Dlg() = default;

void CLedRjyCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 18);
    DescribeIndicatorAlarms(b);
    b.List(47, m_pvdisp, "pvdisp", "SV显示内容", kPvdispId)
        .Entries({"PV:液位,SV:容积", "PV:液位,SV:质量", "PV:容积,SV:液位", "PV:质量,SV:液位"});
}
