/*
 * Turns raw counts taken at three known signals into two coefficients, Low as the count at input
 * zero and Range as the count at the span S, and moves that pair between page, instrument and
 * calibration record. By hand, sampling fills the reading members, the calculation turns them into
 * the pair, and the write sends what the page then holds. The automatic routine samples up to
 * eight ports with the calibrator and writes each port its own pair, leaving the page's pair
 * alone. Both ways use one function without side effects, which decides whether the readings give
 * usable coefficients.
 */
#include "calibration/rangepage.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

const char kReversed[] = "接反";
const char kErrorCaption[] = "错误";

// The upper bound is exclusive because 2147483647 rounds to 2147483648 as a float, which an int
// cannot hold. NaN and infinity are refused before a cast that would be undefined.
bool FitsInt(float x) { return std::isfinite(x) && x >= -2147483648.0f && x < 2147483648.0f; }
bool Fits16(long long x) { return x >= SHRT_MIN && x <= SHRT_MAX; }

// The traits' entry of a type: the LED, the LCD and the other types; the read-back tells the
// LED types with 16-bit calibration registers from the others.
int SignalColumn(const TypeRow& t) { return t.IsLed() ? 0 : (t.Is(TypeFamily::Lcd) ? 1 : 2); }
// The 16-bit test comes first, so such a type gets entry 0 whatever its family. Otherwise a 32-bit
// LED type gets 0 + 1 = 1, the LCD 2 and the rest 3.
int ReadBackColumn(const TypeRow& t) { return t.Has(kCapCal16Bit) ? 0 : SignalColumn(t) + 1; }

// A 16-bit member shown and taken through an int; a typed value it cannot hold ends the exchange.
void DDX_Value(CDataExchange* pDX, int id, int& value, const char*) { DDX_Text(pDX, id, value); }
// Going through an int lets a typed 40000 arrive whole, so that it can be refused with a message
// that names the field.
void DDX_Value(CDataExchange* pDX, int id, short& value, const char* label) {
    int wide = value;
    DDX_Text(pDX, id, wide);
    if (!pDX->m_bSaveAndValidate) return;
    if (wide < SHRT_MIN || wide > SHRT_MAX) {
        CString text;
        text.Format("%s超出范围(%d～%d)", label, SHRT_MIN, SHRT_MAX);
        pDX->m_pDlgWnd->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
        // Fail throws, so the member keeps its old value and UpdateData returns FALSE to the
        // handler. Fields exchanged earlier in the same pass keep their new values.
        pDX->Fail();
    }
    value = static_cast<short>(wide);
}

}  // namespace

// Solves count = Low + (Range - Low) x input / S from the low and high points, then measures the
// check point with the result. With inputs 1, 4 and 2, S = 5 and mean counts 2100, 8100 and 4110:
// Low = (2025 - 2100) / -0.75 = 100, Range = 8000 x 5 / 4 + 100 = 10100, the check measures 4010 x
// 5 / 10000 = 2.005 and the error is 0.1 %.
RangeCalcResult ComputeRangeCoefficients(const RangeCalcInput& in) {
    RangeCalcResult r;
    // Wiring test on the first readings of the high and the check point: old firmware
    // reads a correctly wired input negative.
    const bool reversed = in.bWiringTest &&
                          (in.bOldFirmware ? (in.h1 > 0 || in.c1 > 0) : (in.h1 < 0 || in.c1 < 0));
    // A reading of exactly zero passes in either direction. The result carries error 100 and no
    // coefficients.
    if (reversed) {
        r.status = RangeCalcResult::kWiringReversed;
        r.fError = 100;
        return r;
    }
    // From here each early return reports invalid data; kOk is set only after the last test.
    r.status = RangeCalcResult::kInvalid;
    const float inL = in.fInLow;
    const float inH = in.fInHigh;
    const float inC = in.fInCheck;
    const float S = in.fSpan;
    // The high input is a divisor twice below. A low input of zero is allowed and makes Low the
    // mean low reading.
    if (!std::isfinite(inL) || !std::isfinite(inH) || !std::isfinite(inC) || inH == 0.0f) return r;
    const float mL = static_cast<float>(in.l1 + in.l2) / 2.0f;
    const float mH = static_cast<float>(in.h1 + in.h2) / 2.0f;
    const float mC = static_cast<float>(in.c1 + in.c2) / 2.0f;

    // Low = ((mH x inL) / inH - mL) / (inL / inH - 1)
    const float ratio = inL / inH;
    const float denom = ratio - 1.0f;
    // Equal low and high inputs give no line to solve.
    if (denom == 0.0f) return r;
    // One operation per statement keeps the order of rounding; regrouping can move a result across
    // a whole number and change the truncated coefficient by one.
    float t = mH * inL;
    t = t / inH;
    t = t - mL;
    const float low = t / denom;
    // Range = ((mH - Low) x S) / inH + Low
    float u = mH - low;
    u = u * S;
    u = u / inH;
    const float range = u + low;
    if (!FitsInt(low) || !FitsInt(range)) return r;

    // The error below is computed from the truncated pair, so it describes the coefficients that
    // are written, not the exact solution.
    const int R = static_cast<int>(range);  // toward zero
    const int L = static_cast<int>(low);
    if (in.b16BitRegisters && (!Fits16(R) || !Fits16(L))) return r;
    // Two int coefficients can lie up to 4294967295 apart, hence the 64-bit difference. Zero would
    // divide the check point's value by nothing.
    const long long span = static_cast<long long>(R) - L;
    if (span == 0) return r;

    // measured = ((mC - L) x S) / (R - L); e = (measured - inC) / S
    float m = mC - static_cast<float>(L);
    m = m * S;
    const float measured = m / static_cast<float>(span);
    float e = measured - inC;
    e = e / S;
    float error = e * 100.0f;
    // This also catches a span S of zero.
    if (!std::isfinite(error)) return r;
    // The sign is dropped: an exact hit or -0.00005 both show as 0.0001.
    if (std::fabs(static_cast<double>(error)) < 0.0001) error = 0.0001f;

    r.status = RangeCalcResult::kOk;
    r.nRange = R;
    r.nLow = L;
    r.fError = error;
    return r;
}

// The page keeps a reference to the traits, so that object must outlive it.
template <typename T>
CRangePage<T>::CRangePage(UINT idTemplate, const RangePageTraits& traits)
    : CPointCalPage(idTemplate, traits.fInLow, traits.fInHigh, traits.fInCheck),
      m_nRawLow1(0),
      m_nRawLow2(0),
      m_nRawHigh1(0),
      m_nRawHigh2(0),
      m_nRawCheck1(0),
      m_nRawCheck2(0),
      m_nRange(0),
      m_nLow(0),
      m_fAutoError{},
      m_bCalValid(false),
      m_traits(traits) {}

template <typename T>
CRangePage<T>::~CRangePage() = default;

template <typename T>
void CRangePage<T>::DoDataExchange(CDataExchange* pDX) {
    CPointCalPage::DoDataExchange(pDX);
    // T selects the overload: the int pages exchange directly, the short pages go through the
    // range test. The first field that fails ends the pass, and later members keep their old
    // values.
    DDX_Value(pDX, 1036, m_nRawLow1, "测量值");
    DDX_Value(pDX, 1037, m_nRawLow2, "测量值");
    DDX_Value(pDX, 1038, m_nRawHigh1, "测量值");
    DDX_Value(pDX, 1041, m_nRawHigh2, "测量值");
    DDX_Value(pDX, 1043, m_nRawCheck1, "测量值");
    DDX_Value(pDX, 1044, m_nRawCheck2, "测量值");
    DDX_Value(pDX, 1046, m_nRange, "Range");
    DDX_Value(pDX, 1047, m_nLow, "Low");
}

template <typename T>
bool CRangePage<T>::Uses16Bit() const {
    // The flag belongs to the page and the capability to the instrument type; either one selects
    // 16-bit sampling.
    return m_traits.b16BitOnly || Type().Has(kCapCal16Bit);
}

template <typename T>
bool CRangePage<T>::ApplySignalType() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return false;
    // The column is looked up at each call, so the signal type follows the instrument type now in
    // force.
    const BYTE type = m_traits.nSignalType[SignalColumn(Type())];
    return pMain->SetSignalType(type, 0) != FALSE;
}

template <typename T>
void CRangePage<T>::Sample(int point) {
    // Taking the edits first keeps typed inputs from being overwritten when the members go back to
    // the screen at the end.
    if (!UpdateData(TRUE)) return;
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    // Point 0 is low, 1 high and 2 check, the same order as m_nRaw32, where the check pair lies at
    // 4 and 5.
    T* shown[3][2] = {{&m_nRawLow1, &m_nRawLow2}, {&m_nRawHigh1, &m_nRawHigh2}, {&m_nRawCheck1, &m_nRawCheck2}};
    if (Uses16Bit()) {
        short a = 0, b = 0;
        if (!pMain->ReadCalPair16(&a, &b, 0)) return;
        *shown[point][0] = static_cast<T>(a);
        *shown[point][1] = static_cast<T>(b);
    } else {
        int a = 0, b = 0;
        if (!pMain->ReadCalPair32(&a, &b, 0)) return;
        // The full values are kept for the calculation, while the page shows them divided by 256:
        // 256000 appears as 1000.
        m_nRaw32[2 * point] = a;
        m_nRaw32[2 * point + 1] = b;
        *shown[point][0] = static_cast<T>(a >> 8);
        *shown[point][1] = static_cast<T>(b >> 8);
    }
    // The coefficients on the page belong to the earlier readings now. They stay visible, only the
    // mark is withdrawn.
    m_bCalValid = false;
    UpdateData(FALSE);
}

template <typename T>
void CRangePage<T>::CalcCoefficients() {
    CMainDlg* pMain = GetMainDlg();
    const bool narrow = Type().Has(kCapCal16Bit);
    RangeCalcInput in{};
    // On the 16-bit path the shown members are the data, so a typed reading counts. On the 32-bit
    // path the full readings are used and typing over a shown value has no effect on the result.
    if (Uses16Bit()) {
        in.l1 = m_nRawLow1;
        in.l2 = m_nRawLow2;
        in.h1 = m_nRawHigh1;
        in.h2 = m_nRawHigh2;
        in.c1 = m_nRawCheck1;
        in.c2 = m_nRawCheck2;
    } else {
        in.l1 = m_nRaw32[0];
        in.l2 = m_nRaw32[1];
        in.h1 = m_nRaw32[2];
        in.h2 = m_nRaw32[3];
        in.c1 = m_nRaw32[4];
        in.c2 = m_nRaw32[5];
    }
    in.fInLow = m_fInLow;
    in.fInHigh = m_fInHigh;
    in.fInCheck = m_fInCheck;
    in.fSpan = m_traits.fSpan;
    // The versions are compared as text: "V4.90" sorts before "V5.00" and counts as old. Types
    // without 16-bit registers, or a missing main window, count as new.
    in.bOldFirmware = narrow && pMain && std::strcmp(pMain->m_strVersion.GetString(), "V5.00") < 0;
    in.b16BitRegisters = narrow;

    const RangeCalcResult r = ComputeRangeCoefficients(in);
    m_bCalValid = false;
    switch (r.status) {
    case RangeCalcResult::kWiringReversed:
        // Range and Low keep their former values on a reversed input and on invalid data; only the
        // success case replaces them.
        m_fError = r.fError;
        m_strWiringStatus = kReversed;
        break;
    case RangeCalcResult::kInvalid:
        m_strWiringStatus.Empty();
        ShowInvalid();
        break;
    case RangeCalcResult::kOk:
        m_strWiringStatus.Empty();
        m_nRange = static_cast<T>(r.nRange);
        m_nLow = static_cast<T>(r.nLow);
        m_fError = r.fError;
        m_bCalValid = true;
        break;
    }
}

template <typename T>
void CRangePage<T>::OnCalibrate() {
    if (!UpdateData(TRUE)) return;
    CalcCoefficients();
    UpdateData(FALSE);
}

template <typename T>
bool CRangePage<T>::CoefficientsWritable() const {
    // The test looks at the values on the page and not at m_bCalValid, so a typed or read-back
    // pair may also go out. An equal pair is refused because it spans no counts.
    const bool fits = !Type().Has(kCapCal16Bit) || (Fits16(m_nRange) && Fits16(m_nLow));
    return m_nRange != m_nLow && fits;
}

template <typename T>
bool CRangePage<T>::WriteCoefficients(CMainDlg& main) {
    return main.WriteCoefPair(m_nRange, m_nLow, 0) != FALSE;
}

template <typename T>
CBdRecord CRangePage<T>::BuildRecord() const {
    // The record gets the shown readings, which on 32-bit instruments are the shifted ones.
    const int readings[6] = {m_nRawLow1, m_nRawLow2, m_nRawHigh1, m_nRawHigh2, m_nRawCheck1, m_nRawCheck2};
    CBdRecord record = NewRecord(m_traits.pszRecordText, readings);
    record.m_nBd1 = m_nRange;
    record.m_nBd2 = m_nLow;
    return record;
}

template <typename T>
void CRangePage<T>::OnRead() {
    // Without this step the final UpdateData(FALSE) puts the members back over edits that have not
    // been taken.
    if (m_traits.bTakeEditsOnRead && !UpdateData(TRUE)) return;
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    const RangePageTraits::ReadBack& rb = m_traits.readBack[ReadBackColumn(Type())];
    switch (rb.reader) {
    case RangePageTraits::kNone:
        return;
    case RangePageTraits::kInt16: {
        // The locals start from the page's values and are copied back only after a successful
        // read, so a failure leaves the members alone.
        short a = static_cast<short>(m_nRange), b = static_cast<short>(m_nLow);
        if (!pMain->ReadCoefInt16(rb.nType, &a, &b, 0)) return;
        m_nRange = a;
        m_nLow = b;
        break;
    }
    case RangePageTraits::kInt32:
    case RangePageTraits::kInt32Ext: {
        int a = m_nRange, b = m_nLow;
        const BOOL ok = rb.reader == RangePageTraits::kInt32 ? pMain->ReadCoefInt32(rb.nType, &a, &b, 0)
                                                          : pMain->ReadCoefInt32Ext(rb.nType, &a, &b, 0);
        if (!ok) return;
        m_nRange = static_cast<T>(a);
        m_nLow = static_cast<T>(b);
        break;
    }
    }
    UpdateData(FALSE);
}

// Reads the inputs from the members without an exchange. The three outputs are set only on
// success, so a refused port keeps the previous value in its m_fAutoError entry.
template <typename T>
bool CRangePage<T>::CalcAutoCoefficients(const int samples[6], int* pRange, int* pLow, float* pError) const {
    RangeCalcInput calc{};
    calc.l1 = samples[0];
    calc.l2 = samples[1];
    calc.h1 = samples[2];
    calc.h2 = samples[3];
    calc.c1 = samples[4];
    calc.c2 = samples[5];
    calc.fInLow = m_fInLow;
    calc.fInHigh = m_fInHigh;
    calc.fInCheck = m_fInCheck;
    calc.fSpan = m_traits.fSpan;
    calc.bOldFirmware = false;
    // Either sign is accepted here, and with the test off the firmware flag has no influence.
    calc.bWiringTest = false;
    calc.b16BitRegisters = Type().Has(kCapCal16Bit);
    const RangeCalcResult r = ComputeRangeCoefficients(calc);
    if (r.status != RangeCalcResult::kOk) return false;
    *pRange = r.nRange;
    *pLow = r.nLow;
    *pError = r.fError;
    return true;
}

template <typename T>
int CRangePage<T>::AutoCalibrate() {
    BeginAutoRun();
    CMainDlg* pMain = GetMainDlg();
    CBiaoDingSheet* pSheet = GetCalSheet();
    if (!pMain || !pSheet || !m_pAuto) return 0;
    const bool narrow = Type().Has(kCapCal16Bit);
    // The first port is not in m_nExtraPorts: 3 extra ports give 4, and 9 are cut to 8, the size
    // of the per-port arrays.
    const int n = pMain->m_nExtraPorts + 1 > 8 ? 8 : pMain->m_nExtraPorts + 1;
    const bool wide = !m_traits.b16BitOnly && !narrow;
    const BYTE type = m_pAuto->nType[narrow ? 0 : 1];
    for (int port = 0; port < n; ++port)
        if (!pMain->SetSignalType(type, port)) return 0;

    char cmd[50] = {};
    // Clearing the buffer removes the tail of a longer earlier command. Command texts must stay
    // shorter than the 50 bytes so that a zero follows them.
    auto send = [pMain, &cmd](const char* text) {
        const int len = static_cast<int>(std::strlen(text));
        std::memset(cmd, 0, sizeof cmd);
        std::memcpy(cmd, text, static_cast<size_t>(len));
        return pMain->CalibratorExchange(cmd, len);
    };
    if (!send(m_pAuto->pszMode) || !send(m_pAuto->pszRange) || !send("SO1")) return 0;

    int samples[8][6] = {};
    // All ports are read at one point before the calibrator moves on, so the settling delay is
    // spent three times and not once per port. The Sleep blocks the calling thread.
    for (int point = 0; point < 3; ++point) {
        if (!send(m_pAuto->pszPoint[point])) return 0;
        Sleep(static_cast<DWORD>(pSheet->m_nSettleDelay));
        for (int port = 0; port < n; ++port) {
            int a = 0, b = 0;
            if (wide) {
                // m_nRaw32 is working space shared by the ports: each port overwrites the one
                // before, and without own pairs each point also reuses entries 0 and 1.
                const int pair = m_pAuto->bOwnRawPairs ? point : 0;
                if (!pMain->ReadCalPair32(&m_nRaw32[2 * pair], &m_nRaw32[2 * pair + 1], port)) return 0;
                a = m_nRaw32[2 * pair] >> 8;
                b = m_nRaw32[2 * pair + 1] >> 8;
            } else {
                short s1 = 0, s2 = 0;
                if (!pMain->ReadCalPair16(&s1, &s2, port)) return 0;
                a = s1;
                b = s2;
            }
            samples[port][2 * point] = a;
            samples[port][2 * point + 1] = b;
        }
    }
    // Writing starts only when every port has all its samples, so a failed sampling leaves the
    // coefficients of all ports as they were. A failed write returns 0 with the earlier ports
    // already written.
    for (int port = 0; port < n; ++port) {
        int range = 0, low = 0;
        if (!CalcAutoCoefficients(samples[port], &range, &low, &m_fAutoError[port])) {
            RefuseAutoPort(port, kInvalidText);
            continue;
        }
        if (!pMain->WriteCoefPair(range, low, port)) return 0;
    }
    return 1;
}

// The member definitions are in this source file, so only these two widths link. Another T needs a
// line here and its extern counterpart in the header.
template class CRangePage<int>;
template class CRangePage<short>;
