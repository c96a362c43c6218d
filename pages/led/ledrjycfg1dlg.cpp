#include "pages/led/ledrjycfg1dlg.h"

#include "resources/pagetemplates.h"

CLedRjyCfg1Dlg::CLedRjyCfg1Dlg() : CLedIndicatorMenuPage(IDD) { EnsurePageTemplate(IDD, &LedRjyCfg1DlgTemplate); }

CLedRjyCfg1Dlg::~CLedRjyCfg1Dlg() = default;

void CLedRjyCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 18);
    DescribeIndicatorAlarms(b);
    b.List(47, m_pvdisp, "pvdisp", "SV显示内容", 1103);
}
