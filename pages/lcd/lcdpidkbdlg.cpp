#include "pages/lcd/lcdpidkbdlg.h"

#include "resources/pagetemplates.h"

CLcdPidKbDlg::CLcdPidKbDlg() : CLcdKbPage(IDD, {0, 1, 4, 5, 6, 7}) { EnsurePageTemplate(IDD, &LcdPidKbDlgTemplate); }

CLcdPidKbDlg::~CLcdPidKbDlg() = default;

void CLcdPidKbDlg::DescribeExchange(CPagePlan& plan) { DescribeAllEntries(plan); }
