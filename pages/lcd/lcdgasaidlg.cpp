#include "pages/lcd/lcdgasaidlg.h"

#include "resources/pagetemplates.h"

CLcdGasAiDlg::CLcdGasAiDlg() : CLcdAiChannels(IDD) {
    EnsurePageTemplate(IDD, &LcdGasAiDlgTemplate);
}

CLcdGasAiDlg::~CLcdGasAiDlg() = default;

void CLcdGasAiDlg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }

void CLcdGasAiDlg::DescribeFile(CPagePlan& plan) { DescribeEntries(plan, kEntries, kControls); }
