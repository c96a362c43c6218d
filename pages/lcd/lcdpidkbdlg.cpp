/*
 * Picks the trim entries that have rows on the page, while the exchange still describes all of
 * them.
 */
#include "pages/lcd/lcdpidkbdlg.h"

// Inputs 1 and 2 are entries 0 and 1, outputs 1 to 4 are entries 4 to 7; the six must match
// kInputRows + kOutputRows.
CLcdPidKbDlg::CLcdPidKbDlg() : CLcdKbPage(IDD, {0, 1, 4, 5, 6, 7}) { UseTemplate(&Template); }

CLcdPidKbDlg::~CLcdPidKbDlg() = default;

void CLcdPidKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
