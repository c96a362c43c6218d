#include "pages/led/ledppid1initdlg.h"

#include "pages/common/listtable.h"
#include "pages/led/ledppidinitdlg.h"

CLedPPid1InitDlg::CLedPPid1InitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedPPid1InitDlg::~CLedPPid1InitDlg() = default;

void CLedPPid1InitDlg::DescribeGrammar(COrderGrammar& g) { LedProgramGrammar(g, "DUZ-RF01", m_nComm, m_nPrint); }

void CLedPPid1InitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098).Entries(kYesNoList);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102).Entries(kYesNoList);
}

void CLedPPid1InitDlg::Send() {
    if (!CheckValues()) return;
    if (SendLedProgramFrame(Sender(), m_btnInit, m_nComm, m_nPrint)) ShowDone();
}
