// Initialisation page "初始化" (dialog 173) of the LED regulators: their
// communication and printing functions, function model, output modules and
// the ranges of their two input channels, from the order code "DUZ-RD…" or
// the function lists. "V4.00" sends what the type's row says (TypeRow::ledPidV4):
// a 186-byte image from address 0x0140, one frame with the read time-out raised
// to 40 s, or nothing; "V5.00" one 18-byte frame.
#pragma once

#include "pages/led/ledinitpage.h"

class CLedPidInitDlg : public CLedInitPage {
public:
    enum { IDD = 173 };
    enum { kOrderCodeEdit = 1704, kFunctionModelList = 1100, kOutputModule1List = 1103, kOutputModule2List = 1104 };
    static constexpr int kImageStart = 0x0140;
    static constexpr DWORD kFrameTimeoutMs = 40000;

    CLedPidInitDlg();
    ~CLedPidInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    int m_nFuncModel = 0;   // 0 single loop, 1 valve-position control, 2 external setpoint
    int m_nOutModule1 = 0;  // 0 0～20mA, 1 0～10V
    int m_nOutModule2 = 0;
    CComboBox m_cbFuncModel, m_cbOutModule1, m_cbOutModule2;
    float m_fRangeLow1 = 0.0f, m_fRangeHigh1 = 100.0f;
    float m_fRangeLow2 = 0.0f, m_fRangeHigh2 = 100.0f;
    int m_nDecimals1 = 1, m_nDecimals2 = 1;

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
