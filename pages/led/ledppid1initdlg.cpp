/*
 * Reads communication and printing from the order code or the lists into two members and sends
 * them in the frame shared with the sixty-segment page.
 */
#include "pages/led/ledppid1initdlg.h"

#include "pages/led/ledppidinitdlg.h"

CLedPPid1InitDlg::CLedPPid1InitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedPPid1InitDlg::~CLedPPid1InitDlg() = default;

void CLedPPid1InitDlg::DescribeGrammar(COrderGrammar& g) { LedProgramGrammar(g, "DUZ-RF01", m_nComm, m_nPrint); }

void CLedPPid1InitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
}

void CLedPPid1InitDlg::Send() {
    // Nothing is sent when the check fails, and success is shown only after the frame went
    // through.
    if (!CheckValues()) return;
    if (SendLedProgramFrame(Sender(), m_btnInit, m_nComm, m_nPrint)) ShowDone();
}
