#include "pages/lcd/lcdmpidctrldlg.h"

#include "platform/ddx.h"
#include "resources/pagetemplates.h"

CLcdMPidCtrlDlg::CLcdMPidCtrlDlg() : CLcdCtrlPage(IDD), m_nLoop(0) {
    EnsurePageTemplate(IDD, &LcdMPidCtrlDlgTemplate);
}

CLcdMPidCtrlDlg::~CLcdMPidCtrlDlg() = default;

void CLcdMPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    plan.Select(kLoopSelectReg, m_nLoop);
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true);
}

void CLcdMPidCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kLoopNameCtrl, m_strLoopName);
    CLcdCtrlPage::DoDataExchange(pDX);
}
