#include "pages/lcd/lcdspidctrldlg.h"

CLcdsPidCtrlDlg::CLcdsPidCtrlDlg() : CLcdCtrlPage(IDD) { UseTemplate(&Template); }

CLcdsPidCtrlDlg::~CLcdsPidCtrlDlg() = default;

void CLcdsPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(kFirstReg, kRegCount);
    DescribeLoopFields(b, 18, false);
    // No list to choose from, so nothing to refuse: the manual mode goes out as the low byte
    // of what the member holds.
    if (plan.IsRead()) {
        b.Byte(kFirstReg + 4, m_zfzmode, "zfzmode", "手动方式", 0);
    } else {
        b.Const(kFirstReg + 4, m_zfzmode & 0xFF);
    }
}
