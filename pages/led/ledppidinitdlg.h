// Initialisation page "初始化" (dialog 181) of the LED sixty-segment program
// regulator: its communication and printing functions and the range of its
// input, from the order code "DUZ-RF00…" or the function lists. "V4.00" sends
// a 367-byte image from address 0x0073, "V5.00" one frame with the read
// time-out raised to 64 s.
#pragma once

#include "pages/led/ledinitpage.h"

// Order codes of the program regulators: prefix, size, signal type, control output,
// transmitter output, alarm and communication.
void LedProgramGrammar(COrderGrammar& g, const char* prefix, int& comm, int& print);

// The program regulators' frame: communication and printing, read time-out 64 s.
bool SendLedProgramFrame(const CInitSender& sender, CButton& button, int comm, int print);

class CLedPPidInitDlg : public CLedInitPage {
public:
    enum { IDD = 181 };
    enum { kOrderCodeEdit = 1691 };
    static constexpr int kImageStart = 0x0073;

    CLedPPidInitDlg();
    ~CLedPPidInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 100.0f;
    int m_nDecimals1 = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
