// The resistance-thermometer pages (Pt100, Cu100, Cu50): the three-wire
// readings normalised by a voltage range's pair give VCC and R0. The pages
// differ only in their RefPairTraits.
#pragma once

#include "calibration/respage.h"

class CRtdPage : public CRefPairPage {
public:
    CRtdPage(UINT idTemplate, const RefPairTraits& traits);
    ~CRtdPage() override;

    // The calculation of 标定 in the older firmware's form, and in the form of firmware V5.00 and above.
    void CalcCoefficients();
    void CalcCoefficientsV5();
    // The automatic routine's calculation of one port; false when the readings give no
    // constants the registers can hold.
    bool CalcAutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pR0,
                              float* pError) const;

protected:
    bool SamplePoint(CMainDlg& main, int point) override;
    void Calculate() override;
    bool ReadCoefficients(CMainDlg& main) override;
    bool AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                          float* pError) const override;

private:
    RtdCalcInput Input(const long long r[6], float fVccScale) const;
    void Apply(const ResCalcResult& r);
};
