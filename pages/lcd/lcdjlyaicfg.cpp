#include "pages/lcd/lcdjlyaicfg.h"

#include "resources/pagetemplates.h"

CLcdJlyAiCfg::CLcdJlyAiCfg() : CLcdAiPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyAiCfgTemplate);
    for (int i = 0; i < 4; ++i) {
        m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_filter[i] = 0;
        m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
    }
}

CLcdJlyAiCfg::~CLcdJlyAiCfg() = default;

void CLcdJlyAiCfg::DescribeExchange(CPagePlan& plan) { DescribeChannels(plan, kChannels, MembersOf(*this), kControls); }
