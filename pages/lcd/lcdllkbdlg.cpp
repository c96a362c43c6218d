/*
 * Gives all eight trim entries a row and exchanges them in entry order.
 */
#include "pages/lcd/lcdllkbdlg.h"

CLcdLLKbDlg::CLcdLLKbDlg() : CLcdKbPage(IDD, {0, 1, 2, 3, 4, 5, 6, 7}) { UseTemplate(&Template); }

CLcdLLKbDlg::~CLcdLLKbDlg() = default;

void CLcdLLKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
