// Initialisation page "初始化" (dialog 200) of the LED volume meter: its
// communication and printing functions and its range, from the order code
// "DUZ-LG20…" or the function lists. "V4.00" sends two images in 30-byte
// chunks, 49 bytes from address 0x0026 and 30 bytes from 0x0120; "V5.00" one
// 18-byte frame.
#pragma once

#include "pages/led/ledinitpage.h"

class CLedRjyInitDlg : public CLedInitPage {
public:
    enum { IDD = 200 };
    enum { kOrderCodeEdit = 1691 };
    static constexpr int kRangeImageStart = 0x0026;
    static constexpr int kFunctionImageStart = 0x0120;
    static constexpr int kChunkBytes = 30;

    CLedRjyInitDlg();
    ~CLedRjyInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    float m_fRangeLow = 0.0f, m_fRangeHigh = 100.0f;
    int m_nDecimals = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
