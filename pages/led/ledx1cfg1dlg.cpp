#include "pages/led/ledx1cfg1dlg.h"

#include "resources/pagetemplates.h"

CLedx1Cfg1Dlg::CLedx1Cfg1Dlg() : CLedIndicatorMenuPage(IDD) { EnsurePageTemplate(IDD, &Ledx1Cfg1DlgTemplate); }

CLedx1Cfg1Dlg::~CLedx1Cfg1Dlg() = default;

void CLedx1Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 18);
    DescribeIndicatorAlarms(b);
    b.List(47, m_sdis, "sdis", "SV显示内容", 1103);
}
