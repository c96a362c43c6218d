#include "pages/lcd/lcdgasaidlg.h"

#include "resources/pagetemplates.h"

CLcdGasAiDlg::CLcdGasAiDlg() : CLcdAiPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasAiDlgTemplate);
    for (int i = 0; i < 4; ++i) {
        m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_filter[i] = 0;
        m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
    }
}

CLcdGasAiDlg::~CLcdGasAiDlg() = default;

void CLcdGasAiDlg::DescribeExchange(CPagePlan& plan) { DescribeChannels(plan, kChannels, MembersOf(*this), kControls); }

void CLcdGasAiDlg::DescribeFile(CPagePlan& plan) { DescribeChannels(plan, kEntries, MembersOf(*this), kControls); }
