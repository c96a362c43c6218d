/*
 * Connects the shared channel description to the gas meter's dialog, with three channels exchanged
 * with the instrument and four entries with files.
 */
#include "pages/lcd/lcdgasaidlg.h"

#include "pages/lcd/lcdailists.h"

CLcdGasAiDlg::CLcdGasAiDlg() : CLcdAiChannels(IDD) { UseTemplate(&Template); }

CLcdGasAiDlg::~CLcdGasAiDlg() = default;

void CLcdGasAiDlg::DescribeExchange(CPagePlan& plan) { DescribeEntries(plan, kChannels, kControls, &kLcdSignalList, &kLcdUnitList); }

void CLcdGasAiDlg::DescribeFile(CPagePlan& plan) { DescribeEntries(plan, kEntries, kControls, &kLcdSignalList, &kLcdUnitList); }
