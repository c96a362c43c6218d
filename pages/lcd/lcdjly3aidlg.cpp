#include "pages/lcd/lcdjly3aidlg.h"

#include "resources/pagetemplates.h"

CLcdJly3AiDlg::CLcdJly3AiDlg() : CLcdAiPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJly3AiDlgTemplate);
    for (int i = 0; i < 3; ++i) {
        m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_filter[i] = 0;
        m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
    }
}

CLcdJly3AiDlg::~CLcdJly3AiDlg() = default;

void CLcdJly3AiDlg::DescribeExchange(CPagePlan& plan) { DescribeChannels(plan, kChannels, MembersOf(*this), kControls); }
