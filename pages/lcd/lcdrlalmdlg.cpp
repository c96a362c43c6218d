/*
 * Feeds the shared alarm page with its input and type lists, the same for all six contacts.
 */
#include "pages/lcd/lcdrlalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

namespace {

// The three inputs come first, then the two computed values; a contact's stored choice depends on
// this order.
const CListTable kInputs({"路1", "路2", "路3", "瞬时", "瞬热"});

}  // namespace

CLcdRLAlmDlg::CLcdRLAlmDlg() : CLcdAlmPage(IDD, "通道%d") { UseTemplate(&Template); }

CLcdRLAlmDlg::~CLcdRLAlmDlg() = default;

const CListTable* CLcdRLAlmDlg::ChanEntries(int) const { return &kInputs; }

const CListTable* CLcdRLAlmDlg::TypeEntries(int) const { return &kLcdLimitAlarmList; }
