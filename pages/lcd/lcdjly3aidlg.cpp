#include "pages/lcd/lcdjly3aidlg.h"

#include "resources/pagetemplates.h"

CLcdJly3AiDlg::CLcdJly3AiDlg() : CLcdAiChannels(IDD) {
    EnsurePageTemplate(IDD, &LcdJly3AiDlgTemplate);
}

CLcdJly3AiDlg::~CLcdJly3AiDlg() = default;

void CLcdJly3AiDlg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }
