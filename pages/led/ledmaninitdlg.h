// Initialisation page "初始化" (dialog 167) of the LED manual station: its
// communication and printing functions, its external manual/auto input and the
// ranges of its two channels, from the order code "DUZ-RH00…" or the function
// lists. "V4.00" sends a 176-byte image from address 0x0140, "V5.00" one
// 18-byte frame.
#pragma once

#include "pages/led/ledinitpage.h"

class CLedManInitDlg : public CLedInitPage {
public:
    enum { IDD = 167 };
    enum { kOrderCodeEdit = 1704, kExternalInputList = 1099 };
    static constexpr int kImageStart = 0x0140;

    CLedManInitDlg();
    ~CLedManInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nExtInput = 0;
    CComboBox m_cbExtInput;
    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 100.0f;
    float m_fRangeLow2 = 0.0f, m_fRangeHigh2 = 100.0f;
    int m_nDecimals1 = 1, m_nDecimals2 = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
