/*
 * Keeps the single channel in arrays of one element so that the shared channel description, which
 * works on arrays, can be used unchanged.
 */
#include "pages/lcd/lcdspidaidlg.h"

#include "pages/lcd/lcdailists.h"

CLcdsPidAiDlg::CLcdsPidAiDlg() : CLcdAiPage(IDD) {
    UseTemplate(&Template);
    // The lists start at -1, nothing chosen; the arrays have no initialisers of their own.
    m_signal[0] = m_unit[0] = m_point[0] = -1;
    m_filter[0] = 0;
    m_low[0] = m_range[0] = m_cutoff[0] = 0.0f;
}

CLcdsPidAiDlg::~CLcdsPidAiDlg() = default;

void CLcdsPidAiDlg::DescribeExchange(CPagePlan& plan) {
    // The two null arrays stand where the bar-graph range would be, matching the two empty entries
    // before 1189 in kControls.
    DescribeChannels(plan, kChannels,
                     {m_signal, m_unit, m_filter, m_point, m_low, m_range, nullptr, nullptr, m_cutoff, &kLcdSignalList,
                      &kLcdUnitList},
                     kControls);
}
