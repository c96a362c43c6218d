// Initialisation page "初始化" (dialog 194) of the LED heat meter: its
// communication, compensation and printing functions and the ranges of its
// temperature, pressure and flow channels, from the order code "DUZ-LG10…" or
// the function lists. "V4.00" sends a 222-byte image from address 0x0100,
// "V5.00" one 33-byte frame with the read time-out raised to 20 s.
#pragma once

#include <array>

#include "pages/led/ledinitfields.h"

class CLedRLInitDlg : public COrderInitPage {
public:
    enum { IDD = 194 };
    enum { kOrderCodeEdit = 1704 };
    static constexpr int kImageStart = 0x0100;
    static constexpr DWORD kFrameTimeoutMs = 20000;

    CLedRLInitDlg();
    ~CLedRLInitDlg() override;

    int m_nComm = 1;
    int m_nCompensation = 0;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbPrint, m_cbCompensation;
    float m_fTempLow = 0.0f, m_fTempHigh = 100.0f;
    int m_nTempDecimals = 1;
    float m_fPressLow = 0.0f, m_fPressHigh = 100.0f;
    int m_nPressDecimals = 1;
    float m_fFlowLow = 0.0f, m_fFlowHigh = 100.0f;
    int m_nFlowDecimals = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override { SendByVersion(); }
    void SendInitV4() override;
    void SendInitV5() override;

private:
    std::array<LedInitChannel, 3> Channels();
};
