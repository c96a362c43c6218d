/*
 * Describes the same input entries at two widths: the instrument exchange covers the two channels
 * shown, the configuration file every entry the base holds. Both use the same control table and
 * lists, so a channel means the same in either.
 */
#include "pages/lcd/lcdpidaidlg.h"

#include "pages/lcd/lcdailists.h"

CLcdPidAiDlg::CLcdPidAiDlg() : CLcdAiChannels(IDD) {
    UseTemplate(&Template);
}

CLcdPidAiDlg::~CLcdPidAiDlg() = default;

void CLcdPidAiDlg::DescribeExchange(CPagePlan& plan) {
    DescribeEntries(plan, kChannels, kControls, &kLcdSignalList, &kLcdUnitList);
}

void CLcdPidAiDlg::DescribeFile(CPagePlan& plan) {
    DescribeEntries(plan, kEntries, kControls, &kLcdSignalList, &kLcdUnitList);
}
