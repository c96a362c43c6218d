#include "pages/lcd/lcdspidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdsPidCtrlDlg::CLcdsPidCtrlDlg() : CLcdCtrlPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidCtrlDlgTemplate);
    // The operator cannot choose a manual mode here, so before a read it goes out as code 0
    // rather than as no choice at all.
    m_zfzmode = 0;
}

CLcdsPidCtrlDlg::~CLcdsPidCtrlDlg() = default;

void CLcdsPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, false);
}
