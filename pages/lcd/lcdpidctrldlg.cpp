#include "pages/lcd/lcdpidctrldlg.h"

CLcdPidCtrlDlg::CLcdPidCtrlDlg() : CLcdCtrlPage(IDD) { UseTemplate(&Template); }

CLcdPidCtrlDlg::~CLcdPidCtrlDlg() = default;

void CLcdPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true);
}
