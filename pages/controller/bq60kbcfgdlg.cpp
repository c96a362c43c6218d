/*
 * Exchanges the trims of 3 inputs and 4 outputs in one TrimLoop call, inputs first.
 */
#include "pages/controller/bq60kbcfgdlg.h"

#include "pages/controller/bqlists.h"

BQ60KbCfgDlg::BQ60KbCfgDlg() : CBqCfgPage(IDD, false) {
    UseTemplate(&Template);
    // All four arrays have 4 elements, so this also clears the spare input element.
    for (int i = 0; i < 4; ++i) m_k[i] = m_b[i] = m_outk[i] = m_outb[i] = 0.0f;
}

BQ60KbCfgDlg::~BQ60KbCfgDlg() = default;

void BQ60KbCfgDlg::DescribeExchange(CPagePlan& plan) {
    TrimLoop(plan, {m_k, m_b, kBqKbInputIds, kInputs}, {m_outk, m_outb, kBqKbOutputIds, kOutputs});
}
