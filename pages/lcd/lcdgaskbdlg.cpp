#include "pages/lcd/lcdgaskbdlg.h"

#include "resources/pagetemplates.h"

CLcdGasKbDlg::CLcdGasKbDlg() : CLcdKbPage(IDD, {0, 1, 2, 4, 5, 6, 7}) { EnsurePageTemplate(IDD, &LcdGasKbDlgTemplate); }

CLcdGasKbDlg::~CLcdGasKbDlg() = default;

void CLcdGasKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
