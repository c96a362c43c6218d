#include "pages/lcd/lcdspidkbdlg.h"

#include "resources/pagetemplates.h"

CLcdsPidKbDlg::CLcdsPidKbDlg() : CLcdKbPage(IDD, {0, 4, 5}) { EnsurePageTemplate(IDD, &LcdsPidKbDlgTemplate); }

CLcdsPidKbDlg::~CLcdsPidKbDlg() = default;

void CLcdsPidKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
