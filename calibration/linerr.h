// The linear-resistance page (tab "线性电阻"): one reading per point, normalised
// by the 0-5 V range's pair, gives VCC and Kmax.
#pragma once

#include "calibration/respage.h"
#include "resources/calibtemplates.h"

class CLinerR : public CRefPairPage {
public:
    enum { IDD = IDD_LINERR };
    CLinerR();
    ~CLinerR() override;

    static const RefPairTraits kTraits;

    // 标定 on the members.
    void CalcCoefficients();
    // The automatic routine's calculation of one port from its three readings; false when
    // they give no constants at all (a zero divisor, a value not finite or beyond 32 bits).
    // Constants beyond their 16-bit registers are given; UnwritableReason tells them.
    bool CalcAutoCoefficients(int nLow, int nHigh, int nCheck, int nRefRange, int nRefLow, int* pVcc, int* pKmax,
                              float* pError) const;

    int& m_nKmax = m_nR0;

    DECLARE_MESSAGE_MAP()

protected:
    bool SamplePoint(CMainDlg& main, int point) override;
    void Calculate() override { CalcCoefficients(); }
    bool ReadCoefficients(CMainDlg& main) override;
    // VCC and Kmax go into unsigned 16-bit registers, and Kmax is never 0.
    CString UnwritableReason(int nVcc, int nKmax) const override;
    bool CoefficientsWritable() const override;
    void ShowUnwritable() override;
    bool AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                          float* pError) const override;
};
