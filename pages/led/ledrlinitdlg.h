// Initialisation page "初始化" (dialog 194) of the LED heat meter, from the
// order code "DUZ-LG10…" or the function lists; "V4.00" sends a 222-byte image.
#pragma once

#include "pages/led/ledmeterinitpage.h"

class CLedRLInitDlg : public CLedMeterInitPage {
public:
    enum { IDD = 194 };
    enum { kOrderCodeEdit = 1704 };

    CLedRLInitDlg();
    ~CLedRLInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    float m_fTempLow = 0.0f, m_fTempHigh = 100.0f;
    int m_nTempDecimals = 1;
    float m_fPressLow = 0.0f, m_fPressHigh = 100.0f;
    int m_nPressDecimals = 1;
    float m_fFlowLow = 0.0f, m_fFlowHigh = 100.0f;
    int m_nFlowDecimals = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    std::array<LedInitChannel, 3> Channels() override;
    std::vector<BYTE> Image() const override;
};
