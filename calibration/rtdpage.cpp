/*
 * Samples pairs of readings at three points (low, high, check) and computes from them the two
 * constants and the error shown on the page. SamplePoint fills the reading fields, and Calculate
 * then picks one of two forms by type and firmware. Both forms pack the six readings through
 * Input, run ComputeRtdCoefficients and store the outcome through Apply. The automatic path shares
 * Input and the computation but returns its results through pointers, leaving the page's fields
 * alone.
 */
#include "calibration/rtdpage.h"

#include <climits>
#include <cstring>

#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// The comparison is bytewise, so "V5.01" passes and "V4.99" does not. A null window counts as
// older firmware.
bool VersionFrom500(const CMainDlg* pMain) {
    return pMain && std::strcmp(pMain->m_strVersion.GetString(), "V5.00") >= 0;
}

}  // namespace

CRtdPage::CRtdPage(UINT idTemplate, const RefPairTraits& traits) : CRefPairPage(idTemplate, traits) {}

CRtdPage::~CRtdPage() = default;

// Nothing is stored until the read has succeeded, so a failed one keeps the point's previous
// readings.
bool CRtdPage::SamplePoint(CMainDlg& main, int point) {
    if (!Wide()) {
        short a = 0, b = 0;
        if (!main.ReadCalPair16(&a, &b, 0)) return false;
        *Shown(point, 0) = a;
        *Shown(point, 1) = b;
        return true;
    }
    // The lead reading comes first in the reply.
    int a = 0, b = 0;
    if (!main.ReadCalPair32(&b, &a, 0)) return false;
    // The full values are kept for CalcCoefficients, while the fields on show drop the low 8 bits:
    // 74565 is shown as 291. Point 2 uses slots 4 and 5.
    m_nRaw32[2 * point] = a;
    m_nRaw32[2 * point + 1] = b;
    *Shown(point, 0) = a >> 8;
    *Shown(point, 1) = b >> 8;
    return true;
}

// r holds the low, high and check pairs in that order. The limits and bTinyError are left for each
// caller to set before computing.
RtdCalcInput CRtdPage::Input(const long long r[6], float fVccScale) const {
    RtdCalcInput in{};
    in.a1 = r[0];
    in.b1 = r[1];
    in.a2 = r[2];
    in.b2 = r[3];
    in.a3 = r[4];
    in.b3 = r[5];
    in.nRefRange = m_nRefRange;
    in.nRefLow = m_nRefLow;
    in.fInLow = m_fInLow;
    in.fInHigh = m_fInHigh;
    in.fInCheck = m_fInCheck;
    in.fSpan = m_traits.fSpan;
    in.fVccScale = fVccScale;
    return in;
}

// A failed computation leaves the earlier constants and error unassigned here.
void CRtdPage::Apply(const ResCalcResult& r) {
    if (r.status != ResCalcResult::kOk) {
        ShowInvalid();
        return;
    }
    m_nVcc = r.nFirst;
    m_nR0 = r.nSecond;
    m_fError = r.fError;
}

void CRtdPage::Calculate() {
    if (Type().IsLed() && VersionFrom500(GetMainDlg()))
        CalcCoefficientsV5();
    else
        CalcCoefficients();
}

void CRtdPage::CalcCoefficients() {
    const bool narrow = Type().Has(kCapCal16Bit);
    const bool wide = Wide();
    const long long r[6] = {wide ? m_nRaw32[0] : m_nRawLow1,   wide ? m_nRaw32[1] : m_nRawLow2,
                            wide ? m_nRaw32[2] : m_nRawHigh1,  wide ? m_nRaw32[3] : m_nRawHigh2,
                            wide ? m_nRaw32[4] : m_nRawCheck1, wide ? m_nRaw32[5] : m_nRawCheck2};
    // Old firmware reads a correctly wired input negative.
    const bool oldFirmware = narrow && !VersionFrom500(GetMainDlg());
    // Zero is accepted under either sign rule. A reading of 5 counts as reversed on old firmware,
    // and -5 on the others.
    auto wrong = [oldFirmware](long long a) { return oldFirmware ? a > 0 : a < 0; };
    // Only the first reading of each pair is tested, and the low point's only when the traits ask
    // for it.
    const bool reversed = (m_traits.bTestLow && wrong(r[0])) || wrong(r[2]) || wrong(r[4]);
    // Set on both outcomes, so a correct sample also updates the wiring state; a reversed one then
    // stops before any constant changes.
    SetWiring(reversed);
    if (reversed) return;
    RtdCalcInput in = Input(r, 400.0f);
    // 16-bit registers hold 16 bits; the 32-bit form of the Cu50 page keeps whole 32-bit values.
    const long long max = !narrow && m_traits.bWideSecond ? INT_MAX : 0xFFFF;
    in.limits = {0, max, 0, max};
    in.bTinyError = m_traits.bTinyError;
    Apply(ComputeRtdCoefficients(in));
}

// Works from the fields on show, even on a wide page, with a scale of 200 where the other form
// uses 400.
void CRtdPage::CalcCoefficientsV5() {
    const int shown[6] = {m_nRawLow1, m_nRawLow2, m_nRawHigh1, m_nRawHigh2, m_nRawCheck1, m_nRawCheck2};
    for (int v : shown) {
        // 1000 still passes and 1001 stops the calculation with the constants unchanged; negative
        // readings are not stopped here.
        if (v > 1000) {
            MessageBox("可能接线反了！", "错误", MB_OK | MB_ICONERROR);
            return;
        }
    }
    const long long r[6] = {shown[0], shown[1], shown[2], shown[3], shown[4], shown[5]};
    RtdCalcInput in = Input(r, 200.0f);
    in.limits = {SHRT_MIN, SHRT_MAX, 0, 0xFFFF};
    in.bTinyError = m_traits.bTinyError;
    Apply(ComputeRtdCoefficients(in));
}

bool CRtdPage::CalcAutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pR0,
                                    float* pError) const {
    const long long r[6] = {samples[0], samples[1], samples[2], samples[3], samples[4], samples[5]};
    RtdCalcInput in = Input(r, 400.0f);
    // Input has just filled in the page's own reference pair; the port's pair must replace it
    // before the computation.
    in.nRefRange = nRefRange;
    in.nRefLow = nRefLow;
    in.limits = {0, 0xFFFF, 0, 0xFFFF};
    in.bTinyError = false;
    const ResCalcResult res = ComputeRtdCoefficients(in);
    // The outputs are written only on success, so the caller's variables keep their values
    // otherwise.
    if (res.status != ResCalcResult::kOk) return false;
    *pVcc = res.nFirst;
    *pR0 = res.nSecond;
    *pError = res.fError;
    return true;
}

bool CRtdPage::AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                                float* pError) const {
    return CalcAutoCoefficients(samples, nRefRange, nRefLow, pVcc, pSecond, pError);
}

bool CRtdPage::ReadCoefficients(CMainDlg& main) {
    if (!Wide()) {
        short a = 0, b = 0;
        if (!main.ReadCoefInt16(m_traits.nSignalType, &a, &b, 0)) return false;
        // The cast undoes sign extension: a register holding 0xFFFE arrives as -2 and is kept as
        // 65534. The reference pair below stays signed.
        m_nVcc = static_cast<unsigned short>(a);
        m_nR0 = static_cast<unsigned short>(b);
        if (!main.ReadCoefInt16(m_traits.nRefType16, &a, &b, 0)) return false;
        m_nRefRange = a;
        m_nRefLow = b;
        return true;
    }
    if (!main.ReadCoefInt32Ext(m_traits.nSignalType, &m_nVcc, &m_nR0, 0)) return false;
    return main.ReadCoefInt32Ext(m_traits.refType32(Type()), &m_nRefRange, &m_nRefLow, 0) != FALSE;
}
