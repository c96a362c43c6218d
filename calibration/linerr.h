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
    // they give no constants the registers can hold.
    bool CalcAutoCoefficients(int nLow, int nHigh, int nCheck, int nRefRange, int nRefLow, int* pVcc, int* pKmax,
                              float* pError) const;

    int& m_nKmax = m_nR0;

    DECLARE_MESSAGE_MAP()

protected:
    bool SamplePoint(CMainDlg& main, int point) override;
    void Calculate() override { CalcCoefficients(); }
    bool ReadCoefficients(CMainDlg& main) override;
    bool AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                          float* pError) const override;
};
