// The analog-output calibration page (tab "AO输出"): the instrument drives two
// test currents, the operator types the currents measured at the output, the
// page computes the output's coefficient pair (Range: the code for 20 mA, Low:
// the code for 0 mA) and writes it for the chosen output channel, or reads a
// channel's stored pair back. The page holds every value as the text of its
// edit and converts it when it uses it.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

// 标定 in single precision, operation by operation; the pair is valid only when both
// codes fit the 16-bit registers and differ.
struct AoCalcResult {
    bool bValid = false;
    float fRange = 0;   // before truncation
    float fLow = 0;
    int nRange = 0;     // truncated toward zero
    int nLow = 0;
};
AoCalcResult ComputeAoCoefficients(float fOut1, float fOut2, float fMeas1, float fMeas2);

class CDlgAo5V : public CCalPage {
public:
    enum { IDD = IDD_DLGAO5V };
    CDlgAo5V();
    ~CDlgAo5V() override;

    BOOL OnInitDialog() override;

    CString m_strMeas1;
    CString m_strMeas2;
    CString m_strRange;
    CString m_strLow;
    CString m_strOut1;
    CString m_strOut2;
    int m_nOutChannel;
    CComboBox m_cbOutChannel;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnOutput1();
    void OnOutput2();
    void OnCalibrate();
    void OnWrite();
    void OnRead();

private:
    void SendTestOutput(const CString& text, const char* emptyPrompt, int point);
    // The coefficient sub-code of output channel c, or -1 after the channel-limit message.
    int WriteSubCode(const TypeRow& type, int c);
    void ShowError(const char* text);
};
