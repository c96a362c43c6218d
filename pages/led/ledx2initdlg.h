// Initialisation page "初始化" (dialog 161) of the LED dual-loop indicator:
// its communication, alarm, computation, break-display and printing functions
// and the ranges of its two channels, from the order code "DUZ-RC00…" or the
// function lists. "V4.00" sends a 138-byte image from address 0x0140,
// "V5.00" one 18-byte frame.
#pragma once

#include "pages/led/ledinitfields.h"
#include "pages/led/ledinitpage.h"

class CLedx2InitDlg : public CLedInitPage {
public:
    enum { IDD = 161 };
    enum { kOrderCodeEdit = 1703, kAlarmList = 1099, kComputeList = 1112, kBreakDisplayList = 1101 };
    static constexpr int kImageStart = 0x0140;

    CLedx2InitDlg();
    ~CLedx2InitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nAlarm = 0;
    int m_nCompute = 0;
    int m_nBreakDisplay = 0;
    CComboBox m_cbAlarm, m_cbCompute, m_cbBreakDisplay;
    // The channels' decimal-point lists and range edits.
    static const LedChannelControls kChannelControls[2];
    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 1000.0f;
    float m_fRangeLow2 = 0.0f, m_fRangeHigh2 = 1000.0f;
    int m_nDecimals1 = 0, m_nDecimals2 = 0;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
