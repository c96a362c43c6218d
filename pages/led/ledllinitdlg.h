// Initialisation page "初始化" (dialog 188) of the LED flow meter: its
// communication, compensation and printing functions and the ranges of its
// temperature, pressure and flow channels, from the order code "DUZ-LG00…" or
// the function lists. "V4.00" sends a 238-byte image from address 0x0100,
// "V5.00" one 33-byte frame with the read time-out raised to 20 s;
// "开放通讯" and "关闭通讯" switch the instrument's communication.
#pragma once

#include <array>

#include "pages/led/ledinitfields.h"

class CLedLLInitDlg : public COrderInitPage {
public:
    enum { IDD = 188 };
    enum { kOrderCodeEdit = 1704, kOpenComm = 1090, kCloseComm = 1092 };
    static constexpr int kImageStart = 0x0100;
    static constexpr DWORD kFrameTimeoutMs = 20000;

    CLedLLInitDlg();
    ~CLedLLInitDlg() override;

    void OnOpenComm();
    void OnCloseComm();

    int m_nComm = 1;
    int m_nCompensation = 0;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbPrint, m_cbCompensation;
    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 100.0f;
    float m_fRangeLow2 = 0.0f, m_fRangeHigh2 = 100.0f;
    float m_fRangeLow3 = 0.0f, m_fRangeHigh3 = 100.0f;
    int m_nDecimals1 = 1, m_nDecimals2 = 1, m_nDecimals3 = 1;

    DECLARE_MESSAGE_MAP()

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override { SendByVersion(); }
    void SendInitV4() override;
    void SendInitV5() override;

private:
    std::array<LedInitChannel, 3> Channels();
};
