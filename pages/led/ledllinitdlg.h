// Initialisation page "初始化" (dialog 188) of the LED flow meter, from the
// order code "DUZ-LG00…" or the function lists; "V4.00" sends a 238-byte
// image; "开放通讯" and "关闭通讯" switch the instrument's communication.
#pragma once

#include "pages/led/ledmeterinitpage.h"

class CLedLLInitDlg : public CLedMeterInitPage {
public:
    enum { IDD = 188 };
    enum { kOrderCodeEdit = 1704, kOpenComm = 1090, kCloseComm = 1092 };

    CLedLLInitDlg();
    ~CLedLLInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    void OnOpenComm();
    void OnCloseComm();

    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 100.0f;
    float m_fRangeLow2 = 0.0f, m_fRangeHigh2 = 100.0f;
    float m_fRangeLow3 = 0.0f, m_fRangeHigh3 = 100.0f;
    int m_nDecimals1 = 1, m_nDecimals2 = 1, m_nDecimals3 = 1;

    DECLARE_MESSAGE_MAP()

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    std::array<LedInitChannel, 3> Channels() override;
    std::vector<BYTE> Image() const override;
};
