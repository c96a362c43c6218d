/*
 * Reads the two functions from an order code, accepting model 40 alone, or from the lists, and
 * sends them in one frame. Both ways fill the same two members.
 */
#include "pages/led/ledxj4initdlg.h"

#include "pages/common/listtable.h"
#include "pages/led/ledinitfields.h"

CLedXJ4InitDlg::CLedXJ4InitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedXJ4InitDlg::~CLedXJ4InitDlg() = default;

void CLedXJ4InitDlg::DescribeGrammar(COrderGrammar& g) {
    // The output and alarm codes are tested; the frame carries neither.
    LedPatrolCodeHead(g, [](int model) { return model == 40; });
    LedDCommField(g, m_nComm, m_nPrint, 0);
}

void CLedXJ4InitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", kCommList).Entries(kYesNoList);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", kPrintList).Entries(kYesNoList);
}

void CLedXJ4InitDlg::Send() {
    // Nothing is sent if the check fails, and the done message needs a successful send.
    if (!CheckValues()) return;
    if (SendLedPatrolFrame(Sender(), m_btnInit, {m_nComm, m_nPrint})) ShowDone();
}
