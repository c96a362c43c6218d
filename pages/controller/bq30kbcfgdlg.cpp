/*
 * Exchanges the ratio and zero of 16 inputs and 16 outputs in a single TrimLoop call, which takes
 * the value arrays together with their control ids, inputs first.
 */
#include "pages/controller/bq30kbcfgdlg.h"

#include "pages/controller/bqlists.h"

BQ30KbCfgDlg::BQ30KbCfgDlg() : CBqCfgPage(IDD, true) {
    UseTemplate(&Template);
    for (int i = 0; i < kChannels; ++i) m_k[i] = m_b[i] = m_outk[i] = m_outb[i] = 0.0f;
}

BQ30KbCfgDlg::~BQ30KbCfgDlg() = default;

void BQ30KbCfgDlg::DescribeExchange(CPagePlan& plan) {
    TrimLoop(plan, {m_k, m_b, kBqKbInputIds, kChannels}, {m_outk, m_outb, kBqKbOutputIds, kChannels});
}
