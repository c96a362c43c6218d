/*
 * Describes a three-channel input page: the constructor attaches the template, and the exchange
 * pairs the control table with the shared signal and recorder unit lists.
 */
#include "pages/lcd/lcdjly3aidlg.h"

#include "pages/lcd/lcdailists.h"

CLcdJly3AiDlg::CLcdJly3AiDlg() : CLcdAiChannels(IDD) {
    UseTemplate(&Template);
}

CLcdJly3AiDlg::~CLcdJly3AiDlg() = default;

void CLcdJly3AiDlg::DescribeExchange(CPagePlan& plan) {
    DescribeEntries(plan, kChannels, kControls, &kLcdSignalList, &kLcdRecorderUnitList);
}
