// Initialisation page "初始化" (dialog 155) of the LED single-loop indicator:
// its communication, alarm-relay, break-display and printing functions and its
// range, from the order code "DUZ-RB00…" or the function lists. "V4.00" sends
// a 120-byte image from address 0x0140, "V5.00" one 13-byte frame with the
// read time-out raised to 20 s.
#pragma once

#include "pages/led/ledinitpage.h"

class CLedx1Init : public CLedInitPage {
public:
    enum { IDD = 155 };
    enum { kOrderCodeEdit = 1691, kAlarmRelaysList = 1099, kBreakDisplayList = 1101 };
    static constexpr int kImageStart = 0x0140;
    static constexpr DWORD kFrameTimeoutMs = 20000;

    CLedx1Init();
    ~CLedx1Init() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nAlarmRelays = 0;  // 0 none, 1 two, 2 four
    int m_nRelayFlag = 1;    // no control: set by the alarm field of an accepted code
    int m_nBreakDisplay = 1;
    CComboBox m_cbAlarmRelays, m_cbBreakDisplay;
    float m_fRangeLow = 0.0f, m_fRangeHigh = 1000.0f;
    int m_nDecimals = 0;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
