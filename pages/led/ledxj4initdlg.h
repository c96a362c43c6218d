// Initialisation page "初始化" (dialog 337) of the LED patrol meter LJ40: its
// communication and printing functions, from the order code "DUZ-LJ40…" or the
// function lists, sent as one frame (sub-code 0xFE) whatever the version, with
// the read time-out raised to 12 s.
#pragma once

#include "pages/init/orderinitpage.h"

class CLedXJ4InitDlg : public COrderInitPage {
public:
    enum { IDD = 337 };
    enum { kOrderCodeEdit = 1691, kCommList = 1098, kPrintList = 1102 };

    CLedXJ4InitDlg();
    ~CLedXJ4InitDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nComm = 0;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbPrint;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override;
};
