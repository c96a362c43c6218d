/*
 * Describes a four-channel input page, whose exchange pairs the control table with the shared
 * signal and recorder unit lists.
 */
#include "pages/lcd/lcdjlyaicfg.h"

#include "pages/lcd/lcdailists.h"

CLcdJlyAiCfg::CLcdJlyAiCfg() : CLcdAiChannels(IDD) {
    UseTemplate(&Template);
}

CLcdJlyAiCfg::~CLcdJlyAiCfg() = default;

void CLcdJlyAiCfg::DescribeExchange(CPagePlan& plan) {
    DescribeEntries(plan, kChannels, kControls, &kLcdSignalList, &kLcdRecorderUnitList);
}
