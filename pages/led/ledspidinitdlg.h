// Initialisation page "初始化" (dialog 401) of the simple regulators: the
// number of alarm relays and the output function, sent as one frame from the
// lists. The type has no order-code grammar: with either radio button on,
// "初始化" sends what the lists hold.
#pragma once

#include "pages/init/orderinitpage.h"

class LedsPidInitDlg : public COrderInitPage {
public:
    enum { IDD = 401 };
    enum { kOrderCodeEdit = 1691, kAlarmRelaysList = 1099, kOutputFunctionList = 1894 };

    LedsPidInitDlg();
    ~LedsPidInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nAlarmRelays = 0;  // 0 none, 1 one, 2 two
    int m_nOutputFunc = 0;   // 0 none, 1 communication, 2 analogue output, 3 relay output
    CComboBox m_cbAlarmRelays, m_cbOutputFunc;

protected:
    void DescribeGrammar(COrderGrammar&) override {}
    void DescribeValues(CInitValues& v) override;
    void Send() override;
};
