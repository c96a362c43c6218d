/*
 * Exchanges the control parameters of one loop, using the loop index and heading inherited from
 * CLcdLoopOf.
 */
#include "pages/lcd/lcdmpidctrldlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kCtrlTypes({"温度算式", "经典算式"});
const CListTable kOutTypes({"继电器输出", "模拟量输出"});

}  // namespace

CLcdMPidCtrlDlg::CLcdMPidCtrlDlg() : CLcdCtrlPage(IDD) {
    UseTemplate(&Template);
}

CLcdMPidCtrlDlg::~CLcdMPidCtrlDlg() = default;

void CLcdMPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    // The select must come before the block, because registers 103..121 show whichever loop was
    // selected last.
    plan.Select(kLoopSelectReg, m_nLoop);
    // Offset 18 is the block's last register, 103 + 18 = 121.
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true, &kCtrlTypes, &kOutTypes);
}

void CLcdMPidCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    ShowHeading(pDX);
    CLcdCtrlPage::DoDataExchange(pDX);
}
