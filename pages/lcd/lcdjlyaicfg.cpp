#include "pages/lcd/lcdjlyaicfg.h"

CLcdJlyAiCfg::CLcdJlyAiCfg() : CLcdAiChannels(IDD) {
    UseTemplate(&Template);
}

CLcdJlyAiCfg::~CLcdJlyAiCfg() = default;

void CLcdJlyAiCfg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls); }
