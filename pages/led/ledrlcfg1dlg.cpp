/*
 * Describes registers 30 to 54 as one block: the head shared by the meters, three floats of this
 * page, then the shared display fields.
 */
#include "pages/led/ledrlcfg1dlg.h"

CLedRLCfg1Dlg::CLedRLCfg1Dlg() : CLedMeterFirstMenuPage(IDD) { UseTemplate(&Template); }

CLedRLCfg1Dlg::~CLedRLCfg1Dlg() = default;

void CLedRLCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    // The head has 30 to 46, as the three floats take 47 to 52; that leaves 53 and 54 of the 25
    // registers to DescribeDisplay.
    CRegBlock& b = plan.Block(30, 25);
    DescribeHead(b);
    b.Float(47, m_KK, "KK", "瞬热系数KK", kKKId);
    b.Float(49, m_Tin, "Tin", "入口温度", kTinId);
    b.Float(51, m_Tou, "Tou", "出口温度", kTouId);
    DescribeDisplay(b, 53);
}
