/*
 * Supplies the alarm page with input and type lists for six contacts. The first two share the
 * regulator list, and the other four each get a copy extended by one PWM entry.
 */
#include "pages/lcd/lcdmpidalmdlg.h"

#include <utility>
#include <vector>

#include "pages/lcd/lcdgridlists.h"

namespace {

const CListTable kInputs = CListTable::Numbers(1, 4);

// Contacts 3 to 6 can also carry the PWM output of loop 1 to 4.
CListTable WithPwm(int loop) {
    std::vector<const char*> entries;
    for (int i = 0; i < kLcdRegulatorAlarmList.GetCount(); ++i) entries.push_back(kLcdRegulatorAlarmList.GetEntry(i));
    static const char* const kPwm[] = {"1回路PWM输出", "2回路PWM输出", "3回路PWM输出", "4回路PWM输出"};
    // The PWM entry goes last so that the shared entries keep their indices. Loop is 1-based,
    // hence loop - 1.
    entries.push_back(kPwm[loop - 1]);
    return CListTable(std::move(entries));
}

}  // namespace

CLcdMPidAlmDlg::CLcdMPidAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdMPidAlmDlg::~CLcdMPidAlmDlg() = default;

const CListTable* CLcdMPidAlmDlg::ChanEntries(int) const { return &kInputs; }

const CListTable* CLcdMPidAlmDlg::TypeEntries(int i) const {
    // Built on the first call, so copying kLcdRegulatorAlarmList does not depend on the order of
    // static initialisation.
    static const CListTable kPwmTypes[] = {WithPwm(1), WithPwm(2), WithPwm(3), WithPwm(4)};
    // Index 4, contact 5, takes kPwmTypes[2], the list of loop 3.
    return i < 2 ? &kLcdRegulatorAlarmList : &kPwmTypes[i - 2];
}
