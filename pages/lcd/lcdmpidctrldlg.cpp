#include "pages/lcd/lcdmpidctrldlg.h"

#include "pages/common/listtable.h"
#include "platform/ddx.h"

namespace {

const CListTable kCtrlTypes({"温度算式", "经典算式"});
const CListTable kOutTypes({"继电器输出", "模拟量输出"});

}  // namespace

CLcdMPidCtrlDlg::CLcdMPidCtrlDlg() : CLcdCtrlPage(IDD), m_nLoop(0) {
    UseTemplate(&Template);
}

CLcdMPidCtrlDlg::~CLcdMPidCtrlDlg() = default;

void CLcdMPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    plan.Select(kLoopSelectReg, m_nLoop);
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true, &kCtrlTypes, &kOutTypes);
}

void CLcdMPidCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kLoopNameCtrl, m_strLoopName);
    CLcdCtrlPage::DoDataExchange(pDX);
}
