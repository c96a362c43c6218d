/*
 * Adds loop selection and the loop heading to the setpoint page through two overridden hooks.
 */
#include "pages/lcd/lcdloopsvpage.h"

CLcdLoopSvPage::CLcdLoopSvPage(UINT idd, const Layout& layout) : CLcdSvPage(idd, layout) {}

void CLcdLoopSvPage::DescribeLoopSelect(CPagePlan& plan) { plan.Select(kLoopSelectReg, m_nLoop & 0xFF); }

void CLcdLoopSvPage::ExchangeHeading(CDataExchange* pDX) { ShowHeading(pDX); }
