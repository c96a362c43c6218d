// Initialisation page "初始化" (dialog 369) of the LED fifty-segment program
// regulator: its communication and printing functions, from the order code
// "DUZ-RF01…" or the function lists, sent as one frame whatever the version.
#pragma once

#include "pages/init/orderinitpage.h"

class CLedPPid1InitDlg : public COrderInitPage {
public:
    enum { IDD = 369 };
    enum { kOrderCodeEdit = 1691 };

    CLedPPid1InitDlg();
    ~CLedPPid1InitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nComm = 1;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbPrint;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override;
};
