#include "pages/lcd/lcdjlyaicfg.h"

#include "resources/pagetemplates.h"

CLcdJlyAiCfg::CLcdJlyAiCfg() : CLcdAiChannels(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyAiCfgTemplate);
}

CLcdJlyAiCfg::~CLcdJlyAiCfg() = default;

void CLcdJlyAiCfg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }
