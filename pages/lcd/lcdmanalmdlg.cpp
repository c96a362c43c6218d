/*
 * Supplies the six-contact alarm page with its input list and a type list that depends on the
 * contact.
 */
#include "pages/lcd/lcdmanalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

namespace {

const CListTable kInputs({"1", "2"});
const CListTable kTypes({"无报警", "下限报警", "上限报警", "手自动输出"});
// Contacts 3 and 4 can also drive the actuator.
const CListTable kTurnTypes({"无报警", "下限报警", "上限报警", "手自动输出", "反转", "正转"});

}  // namespace

CLcdManAlmDlg::CLcdManAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdManAlmDlg::~CLcdManAlmDlg() = default;

const CListTable* CLcdManAlmDlg::ChanEntries(int) const { return &kInputs; }

// The index is 0-based, so 2 and 3 are contacts 3 and 4, which get the two extra turning entries.
const CListTable* CLcdManAlmDlg::TypeEntries(int i) const { return i == 2 || i == 3 ? &kTurnTypes : &kTypes; }
