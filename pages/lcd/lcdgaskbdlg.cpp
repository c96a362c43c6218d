/*
 * Gives the shared trim page seven entries, leaving out 3, while the exchange still describes all
 * entries.
 */
#include "pages/lcd/lcdgaskbdlg.h"

CLcdGasKbDlg::CLcdGasKbDlg() : CLcdKbPage(IDD, {0, 1, 2, 4, 5, 6, 7}) { UseTemplate(&Template); }

CLcdGasKbDlg::~CLcdGasKbDlg() = default;

void CLcdGasKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
