#include "pages/lcd/lcdpidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdPidCtrlDlg::CLcdPidCtrlDlg() : CLcdCtrlPage(IDD) { EnsurePageTemplate(IDD, &LcdPidCtrlDlgTemplate); }

CLcdPidCtrlDlg::~CLcdPidCtrlDlg() = default;

void CLcdPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true);
}
