#include "pages/lcd/lcdpidaidlg.h"

#include "resources/pagetemplates.h"

CLcdPidAiDlg::CLcdPidAiDlg() : CLcdAiPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidAiDlgTemplate);
    for (int i = 0; i < 4; ++i) {
        m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_filter[i] = 0;
        m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
    }
}

CLcdPidAiDlg::~CLcdPidAiDlg() = default;

void CLcdPidAiDlg::DescribeExchange(CPagePlan& plan) { DescribeChannels(plan, kChannels, MembersOf(*this), kControls); }

void CLcdPidAiDlg::DescribeFile(CPagePlan& plan) { DescribeChannels(plan, kEntries, MembersOf(*this), kControls); }
