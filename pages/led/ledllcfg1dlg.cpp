/*
 * Lays the first-menu values over one block of registers, 30 to 60: the shared head, six floats of
 * two registers each from 47 to 58, then the shared display part at 59.
 */
#include "pages/led/ledllcfg1dlg.h"

CLedLLCfg1Dlg::CLedLLCfg1Dlg() : CLedMeterFirstMenuPage(IDD) { UseTemplate(&Template); }

CLedLLCfg1Dlg::~CLedLLCfg1Dlg() = default;

void CLedLLCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 31);
    DescribeHead(b);
    b.Float(47, m_A1, "A1", "密度系数A1", kA1Id);
    b.Float(49, m_A2, "A2", "密度系数A2", kA2Id);
    b.Float(51, m_lu, "lu", "工况密度", kLuId);
    b.Float(53, m_lu0, "lu0", "标况密度", kLu0Id);
    b.Float(55, m_T, "T", "工况温度", kTId);
    b.Float(57, m_P, "P", "工况压力", kPId);
    DescribeDisplay(b, 59);
}
