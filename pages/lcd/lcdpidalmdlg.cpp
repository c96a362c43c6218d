#include "pages/lcd/lcdpidalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

namespace {

const CListTable kInputs = CListTable::Numbers(1, 2);

}  // namespace

CLcdPidAlmDlg::CLcdPidAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdPidAlmDlg::~CLcdPidAlmDlg() = default;

const CListTable* CLcdPidAlmDlg::ChanEntries(int) const { return &kInputs; }

// Contact 3 can also drive the reversing and PWM outputs, contact 4 the reversing ones.
const CListTable* CLcdPidAlmDlg::TypeEntries(int i) const {
    static const CListTable kContact3 = LcdRegulatorAlarmListWith({"反转输出", "正转输出", "PWM输出"});
    static const CListTable kContact4 = LcdRegulatorAlarmListWith({"反转输出", "正转输出"});
    return i == 2 ? &kContact3 : i == 3 ? &kContact4 : &kLcdRegulatorAlarmList;
}
