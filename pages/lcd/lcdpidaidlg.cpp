#include "pages/lcd/lcdpidaidlg.h"

#include "resources/pagetemplates.h"

CLcdPidAiDlg::CLcdPidAiDlg() : CLcdAiChannels(IDD) {
    EnsurePageTemplate(IDD, &LcdPidAiDlgTemplate);
}

CLcdPidAiDlg::~CLcdPidAiDlg() = default;

void CLcdPidAiDlg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }

void CLcdPidAiDlg::DescribeFile(CPagePlan& plan) { DescribeEntries(plan, kEntries, kControls); }
