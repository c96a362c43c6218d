// The resistance calibration pages: the operator connects a low, a high and a
// check resistor, samples the instrument's raw readings at each, computes two
// constants and the check point's error, writes the constants and reads them
// back.
//
// CResPage holds what every resistance page does alike (开始, 采样, 标定, 写入,
// 读取, the record); CRefPairPage adds the pages that normalise the readings
// with the coefficient pair of a voltage range (VCC and a second constant, the
// reference pair copied or read, the automatic routine with the terminal box).
#pragma once

#include "calibration/pointpage.h"

class CBiaoDingSheet;

// Result of a resistance calculation.
struct ResCalcResult {
    enum Status { kOk, kWiringReversed, kInvalid };
    Status status = kInvalid;
    int nFirst = 0;      // VCC, Range
    int nSecond = 0;     // R0, Kmax, Low
    float fError = 0;    // percent
};

// The range a calculated constant must lie in to be written.
struct ResLimits {
    long long nFirstMin, nFirstMax;
    long long nSecondMin, nSecondMax;
};

// Resistance thermometer in three-wire connection, normalised by a reference pair.
struct RtdCalcInput {
    long long a1, b1, a2, b2, a3, b3;   // first and second reading of the low, high and check point
    long long nRefRange, nRefLow;
    float fInLow, fInHigh, fInCheck;
    float fSpan;                        // S, ohms
    float fVccScale;                    // 400, or 200 in the newer firmware's form
    ResLimits limits;
    bool bTinyError;                    // an error below 0.0001 % shows as 0.0001
};
ResCalcResult ComputeRtdCoefficients(const RtdCalcInput& in);

// Linear resistance, one reading per point, normalised by a reference pair.
struct LinerCalcInput {
    long long nLow, nHigh, nCheck;
    long long nRefRange, nRefLow;
    float fInLow, fInHigh, fInCheck;
    ResLimits limits;
    bool bTinyError;
};
ResCalcResult ComputeLinerCoefficients(const LinerCalcInput& in);

// Board Pt100 in raw counts: Range at 400 ohms and Low at 0 ohms from the full readings.
struct BoardCalcInput {
    long long a1, b1, a2, b2, a3, b3;
    float fInLow, fInHigh, fInCheck;
};
ResCalcResult ComputePt100LCoefficients(const BoardCalcInput& in);
// Board Pt100 in ohms from the first readings: slope and offset as floats.
struct ZornCalcResult {
    bool bValid = false;
    float fSlope = 0, fOffset = 0, fError = 0;
};
ZornCalcResult ComputeZornCoefficients(const BoardCalcInput& in);

class CResPage : public CPointCalPage {
public:
    CResPage(UINT idTemplate, BYTE nSignalType, const char* pszRecordText, float fInLow, float fInHigh,
             float fInCheck);
    ~CResPage() override;

    bool ApplySignalType() override;
    CBdRecord BuildRecord() const override;

    int m_nRawLow1;
    int m_nRawLow2;
    int m_nRawHigh1;
    int m_nRawHigh2;
    int m_nRawCheck1;
    int m_nRawCheck2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSampleLow() { Sample(0); }
    void OnSampleHigh() { Sample(1); }
    void OnSampleCheck() { Sample(2); }
    void OnCalibrate();
    void OnRead();

    // What the pages do apart (besides the write): one sampling into the point's members,
    // the calculation of 标定 and the read-back.
    virtual bool SamplePoint(CMainDlg& main, int point) = 0;
    virtual void Calculate() = 0;
    virtual bool ReadCoefficients(CMainDlg& main) = 0;
    // The record's two constants.
    virtual void RecordCoefficients(CBdRecord& record) const = 0;
    bool m_bRecordFullReadings = false;   // the record carries the full readings, not the shown ones

    int* Shown(int point, int k);
    // A 32-bit sampling kept as it comes; the shown readings are shifted right (with sign).
    bool SampleFull(CMainDlg& main, int point, int nSecondShift);
    // Stores a wiring test's result: on failure the error shows 100 and "接反".
    void SetWiring(bool reversed);

private:
    void Sample(int point);

    const BYTE m_nSignalType;
    const char* const m_pszRecordText;
};

// The constants of a reference-pair page.
struct RefPairTraits {
    BYTE nSignalType;
    const char* pszRecordText;
    float fInLow, fInHigh, fInCheck;
    float fSpan;                      // error span S, ohms
    bool bTinyError;                  // 标定 shows an error below 0.0001 % as 0.0001
    bool bTestLow;                    // the wiring test covers the low point
    bool bWideSecond;                 // the version 4 form keeps VCC and R0 as 32-bit values
    int nRefType16;                   // reference type of 读取 and the automatic routine, 16-bit instruments
    int (*refType32)(const TypeRow& type);  // reference type of 读取, 32-bit instruments
    // The page 复制 takes the reference pair from.
    void (*copySource)(CBiaoDingSheet& sheet, const TypeRow& type, int* pRange, int* pLow);
    BYTE nRoute[3];                   // terminal-box routes of the low, high and check resistor
};

class CRefPairPage : public CResPage {
public:
    CRefPairPage(UINT idTemplate, const RefPairTraits& traits);
    ~CRefPairPage() override;

    // Calibrates every instrument port through the terminal box; true when every exchange
    // succeeded, false after the failing step's message. Leaves each port's error in
    // m_fAutoError; a port whose constants are refused is not written and named in
    // m_strAutoRefused.
    bool AutoCalibrate();

    CButton m_btnCopy;
    int m_nVcc;
    int m_nR0;          // the second constant (Kmax on the linear-resistance page)
    int m_nRefLow;
    int m_nRefRange;
    float m_fAutoError[8];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCopy();

    bool CoefficientsWritable() const override;
    bool WriteCoefficients(CMainDlg& main) override;
    void RecordCoefficients(CBdRecord& record) const override;

    // Readings are 32-bit outside the LED types (never on a 16-bit-only page).
    bool Wide() const;
    // The automatic routine's calculation of one port from its six readings.
    virtual bool AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                                  float* pError) const = 0;
    // Why calculated constants cannot go into their registers; empty when they can (the
    // thermometer pages' calculation refuses such constants itself).
    virtual CString UnwritableReason(int, int) const { return CString(); }

    const RefPairTraits& m_traits;
    bool m_b16BitOnly = false;
    bool m_bFirstReadingOnly = false;   // a sampling keeps the first reading only
};

// The button handlers of a resistance page class; the reference-pair pages add 复制.
#define RES_PAGE_MESSAGE_MAP(theClass, baseClass) \
    BEGIN_MESSAGE_MAP(theClass, baseClass)        \
    POINT_PAGE_HANDLERS(theClass)                 \
    END_MESSAGE_MAP()
#define REF_PAIR_PAGE_MESSAGE_MAP(theClass, baseClass) \
    BEGIN_MESSAGE_MAP(theClass, baseClass)             \
    POINT_PAGE_HANDLERS(theClass)                      \
    ON_BN_CLICKED(1033, &theClass::OnCopy)             \
    END_MESSAGE_MAP()
