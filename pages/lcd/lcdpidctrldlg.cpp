/*
 * Binds the shared loop fields to a single register block and supplies the two lists from which
 * algorithm and output type are chosen.
 */
#include "pages/lcd/lcdpidctrldlg.h"

#include "pages/common/listtable.h"

namespace {

// The order of entries in both lists matters, since a selection is kept as a number and not as
// text.
const CListTable kCtrlTypes({"温度算式", "经典算式"});
const CListTable kOutTypes({"继电器输出", "模拟量输出", "无反馈正反转", "带反馈正反转"});

}  // namespace

CLcdPidCtrlDlg::CLcdPidCtrlDlg() : CLcdCtrlPage(IDD) { UseTemplate(&Template); }

CLcdPidCtrlDlg::~CLcdPidCtrlDlg() = default;

void CLcdPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    // The block starts at 101 and holds 19 registers, so 119 is the last one it covers.
    DescribeLoopFields(plan.Block(kFirstReg, kRegCount), 18, true, &kCtrlTypes, &kOutTypes);
}
