#include "pages/lcd/lcdpidaidlg.h"

CLcdPidAiDlg::CLcdPidAiDlg() : CLcdAiChannels(IDD) {
    UseTemplate(&Template);
}

CLcdPidAiDlg::~CLcdPidAiDlg() = default;

void CLcdPidAiDlg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }

void CLcdPidAiDlg::DescribeFile(CPagePlan& plan) { DescribeEntries(plan, kEntries, kControls); }
