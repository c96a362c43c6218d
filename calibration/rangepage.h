// The input-range calibration page: the operator applies a low, a high and a
// check signal, samples the instrument's raw readings at each, computes the
// coefficient pair (Range, Low) and the check point's error, writes the pair
// to the instrument and reads it back. The six range pages differ only in the
// RangePageTraits they pass and in the width of their readings (T: int, or
// short on the pages that only 16-bit instruments show).
#pragma once

#include "calibration/pointpage.h"

// The constants of one range page.
struct RangePageTraits {
    float fSpan;                          // S, in the page's unit
    float fInLow, fInHigh, fInCheck;      // start inputs
    const char* pszRecordText;            // signal text of the calibration record
    bool b16BitOnly;                      // readings always 16-bit (no 32-bit instrument shows the page)
    BYTE nSignalType[3];                  // for the LED, the LCD and the other types
    enum Reader { kNone, kInt16, kInt32, kInt32Ext };
    struct ReadBack {
        Reader reader;
        int nType;
    };
    ReadBack readBack[4];                 // for the 16-bit LED, the 32-bit LED, the LCD and the other types
    bool bTakeEditsOnRead;
};

// What the automatic routine of a range page sends: its signal type (16-bit and 32-bit
// calibration registers) and the calibrator's mode, range and low, high and check point commands.
struct RangeAutoTraits {
    BYTE nType[2];
    const char* pszMode;
    const char* pszRange;
    const char* pszPoint[3];
    bool bOwnRawPairs;                    // 32-bit readings go to the pair of their point, else to the low pair
};

// The computation of 标定 in single precision, operation by operation.
struct RangeCalcInput {
    long long l1, l2, h1, h2, c1, c2;     // readings of the low, high and check point
    float fInLow, fInHigh, fInCheck;
    float fSpan;
    bool bOldFirmware;                    // 16-bit instrument with a version below "V5.00"
    bool b16BitRegisters;                 // the coefficients go into 16-bit registers
    bool bWiringTest = true;              // false: readings of either sign are taken
};
struct RangeCalcResult {
    enum Status { kOk, kWiringReversed, kInvalid };
    Status status = kOk;
    int nRange = 0;
    int nLow = 0;
    float fError = 0;
};
RangeCalcResult ComputeRangeCoefficients(const RangeCalcInput& in);

template <typename T>
class CRangePage : public CPointCalPage {
public:
    CRangePage(UINT idTemplate, const RangePageTraits& traits);
    ~CRangePage() override;

    bool ApplySignalType() override;
    // 标定 on the members.
    void CalcCoefficients();
    // Calibrates the page's range on every instrument port with the calibrator; 1 when every
    // exchange succeeded, 0 after the failing service's message. Leaves each port's error in
    // m_fAutoError; a port whose samples give no coefficients the registers can hold is not
    // written and named in m_strAutoRefused.
    int AutoCalibrate();
    // The automatic computation of one port from its six samples (low, high, check pairs);
    // false when the samples give no coefficients the registers can hold.
    bool CalcAutoCoefficients(const int samples[6], int* pRange, int* pLow, float* pError) const;
    CBdRecord BuildRecord() const override;

    T m_nRawLow1;
    T m_nRawLow2;
    T m_nRawHigh1;
    T m_nRawHigh2;
    T m_nRawCheck1;
    T m_nRawCheck2;
    T m_nRange;
    T m_nLow;
    float m_fAutoError[8];
    bool m_bCalValid;             // a 标定 succeeded since the last sampling

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSampleLow() { Sample(0); }
    void OnSampleHigh() { Sample(1); }
    void OnSampleCheck() { Sample(2); }
    void OnCalibrate();
    void OnRead();
    bool CoefficientsWritable() const override;
    bool WriteCoefficients(CMainDlg& main) override;

    const RangePageTraits& m_traits;
    const RangeAutoTraits* m_pAuto = nullptr;  // set by the pages that calibrate automatically

private:
    void Sample(int point);
    bool Uses16Bit() const;
};

extern template class CRangePage<int>;
extern template class CRangePage<short>;

// The button handlers of a range page class.
#define RANGE_PAGE_MESSAGE_MAP(theClass, baseClass) \
    BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    POINT_PAGE_HANDLERS(theClass)                   \
    END_MESSAGE_MAP()
