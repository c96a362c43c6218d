/*
 * Picks the three trim entries that have rows on the page, while the exchange still describes all
 * of them.
 */
#include "pages/lcd/lcdspidkbdlg.h"

// Input 1 is entry 0 and outputs 1 and 2 are entries 4 and 5, matching the 1 + 2 rows of the
// template.
CLcdsPidKbDlg::CLcdsPidKbDlg() : CLcdKbPage(IDD, {0, 4, 5}) { UseTemplate(&Template); }

CLcdsPidKbDlg::~CLcdsPidKbDlg() = default;

void CLcdsPidKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
