#include "pages/lcd/lcdspidctrldlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kCtrlTypes({"温度算式", "经典算式", "位式控制"});
const CListTable kOutTypes({"继电器输出", "模拟量输出"});

}  // namespace

CLcdsPidCtrlDlg::CLcdsPidCtrlDlg() : CLcdCtrlPage(IDD) { UseTemplate(&Template); }

CLcdsPidCtrlDlg::~CLcdsPidCtrlDlg() = default;

void CLcdsPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(kFirstReg, kRegCount);
    DescribeLoopFields(b, 18, false, &kCtrlTypes, &kOutTypes);
    // No list to choose from, so nothing to refuse: the manual mode goes out as the low byte
    // of what the member holds.
    if (plan.IsRead()) {
        b.Byte(kFirstReg + 4, m_zfzmode, "zfzmode", "手动方式", 0);
    } else {
        b.Const(kFirstReg + 4, m_zfzmode & 0xFF);
    }
}
