#include "pages/lcd/lcdloopsvpage.h"

#include "platform/ddx.h"

CLcdLoopSvPage::CLcdLoopSvPage(UINT idd, const Layout& layout) : CLcdSvPage(idd, layout), m_nLoop(0) {}

void CLcdLoopSvPage::DescribeLoopSelect(CPagePlan& plan) { plan.Select(kLoopSelectReg, m_nLoop & 0xFF); }

void CLcdLoopSvPage::ExchangeHeading(CDataExchange* pDX) { DDX_Text(pDX, 1514, m_strLoopName); }
