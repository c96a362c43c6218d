/*
 * Computes the two constants of a resistance calibration from readings at a low, a high and a
 * check resistor, and runs the page actions around that. Each calculation solves its constants
 * from the low and high points, truncates them if they become integers, and then measures the
 * check resistor with the result to get the error. The page base takes the edits, calls the
 * virtual step of the concrete page and refreshes the screen. The reference-pair layer adds
 * copying, register checks and an automatic run, which samples every port at all three resistors
 * before it calculates and writes port by port.
 */
#include "calibration/respage.h"

#include <climits>
#include <cmath>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// trunc(x) when x is finite and the result lies in [lo, hi].
bool TruncIn(float x, long long lo, long long hi, int* pOut) {
    // NaN, infinity and values outside int are stopped before the cast. Callers rely on this in
    // place of testing their divisors, since a zero divisor ends as one of these.
    if (!std::isfinite(x) || x <= -2147483649.0f || x >= 2147483648.0f) return false;
    const long long v = static_cast<long long>(x);  // toward zero
    // The limits apply after truncation, so 0.9 counts as 0. On refusal the output is left
    // untouched.
    if (v < lo || v > hi) return false;
    *pOut = static_cast<int>(v);
    return true;
}

float TinyError(float error, bool replace) {
    // The sign goes with it: -0.00005 becomes 0.0001.
    return replace && std::fabs(static_cast<double>(error)) < 0.0001 ? 0.0001f : error;
}

// The low 16 bits of a constant, as WriteCoefPair sends them to 16-bit registers.
int As16Bits(int v) { return static_cast<short>(static_cast<unsigned short>(v & 0xFFFF)); }

}  // namespace

// Models a resistance as u x R0 / (x - a), where a and b are readings scaled by the reference
// pair, u = a - 2b, V = x times the VCC scale and Z = 4 x R0. With b = 0, a = 1 at 100 ohms and
// 1.5 at 300: k = 0.667, t = 2 - 1 = 1, x = 0.5 / 1 + 1.5 = 2 and y = 1 x 100 / 1 = 100, so scale
// 400 gives V = 800 and Z = 400.
ResCalcResult ComputeRtdCoefficients(const RtdCalcInput& in) {
    ResCalcResult r;
    // Equal reference values make D zero; the scaled readings are then not finite and the
    // constants are refused.
    const float D = static_cast<float>(in.nRefRange - in.nRefLow);
    auto n = [&](long long raw) { return static_cast<float>(raw - in.nRefLow) / D; };
    const float inL = in.fInLow, inH = in.fInHigh, inC = in.fInCheck;
    const float na1 = n(in.a1), nb1 = n(in.b1), na2 = n(in.a2), nb2 = n(in.b2), na3 = n(in.a3), nb3 = n(in.b3);
    // The second reading is taken off twice, once for each of two leads.
    const float u1 = na1 - 2.0f * nb1;
    const float k = u1 / (na2 - 2.0f * nb2);
    float t = k * inH;
    t = t / inL;
    t = t - 1.0f;
    float x = na2 - na1;
    x = x / t;
    x = x + na2;
    float y = x - na1;
    y = y * inL;
    y = y / u1;
    int V = 0, Z = 0;
    // A zero Z would make every resistance measure as zero. A low resistor of 0 ohms also ends
    // here, because y is multiplied by it.
    if (!TruncIn(x * in.fVccScale, in.limits.nFirstMin, in.limits.nFirstMax, &V) ||
        !TruncIn(y * 4.0f, in.limits.nSecondMin, in.limits.nSecondMax, &Z) || Z == 0)
        return r;
    // The check uses the truncated constants, as the instrument will get them. In the example a =
    // 1.2 gives 400 / (4 x 0.8) = 125 and 1.2 x 125 = 150 ohms; against 148 and a span of 400 the
    // error is 0.5 %.
    float s = static_cast<float>(V) / in.fVccScale;
    s = s - na3;
    s = static_cast<float>(Z) / (4.0f * s);
    const float measured = (na3 - 2.0f * nb3) * s;
    float e = measured - inC;
    e = e / in.fSpan;
    const float error = e * 100.0f;
    if (!std::isfinite(error)) return r;
    r.status = ResCalcResult::kOk;
    r.nFirst = V;
    r.nSecond = Z;
    r.fError = TinyError(error, in.bTinyError);
    return r;
}

// Models resistance / high resistance as n / (x - n) / y, with V = 2000x and K = 500000y. For n =
// 1 at 100 ohms and 1.5 at 300: q = 150 / 300 - 1 = -0.5, x = -0.5 / -0.5 + 1 = 2 and y = 1.5 /
// 0.5 = 3, so V = 4000 and K = 1500000.
ResCalcResult ComputeLinerCoefficients(const LinerCalcInput& in) {
    ResCalcResult r;
    const float D = static_cast<float>(in.nRefRange - in.nRefLow);
    const float nL = static_cast<float>(in.nLow - in.nRefLow) / D;
    const float nH = static_cast<float>(in.nHigh - in.nRefLow) / D;
    const float nC = static_cast<float>(in.nCheck - in.nRefLow) / D;
    const float inL = in.fInLow, inH = in.fInHigh, inC = in.fInCheck;
    float q = (inL * nH) / (inH * nL);
    q = q - 1.0f;
    float x = nL - nH;
    x = x / q;
    x = x + nL;
    const float y = nH / (x - nH);
    int V = 0, K = 0;
    // K divides in the check below, so zero is refused along with values outside the limits.
    if (!TruncIn(x * 2000.0f, in.limits.nFirstMin, in.limits.nFirstMax, &V) ||
        !TruncIn(y * 500000.0f, in.limits.nSecondMin, in.limits.nSecondMax, &K) || K == 0)
        return r;
    float f = static_cast<float>(V) / 2000.0f;
    f = f - nC;
    f = nC / f;
    f = f / (static_cast<float>(K) / 500000.0f);
    // The error is relative to the high resistor. In the example n = 1.2 gives 1.2 / 0.8 / 3 =
    // 0.5; a check resistor of 147 ohms is 0.49 of 300, an error of 1 %.
    f = f - inC / inH;
    const float error = f * 100.0f;
    if (!std::isfinite(error)) return r;
    r.status = ResCalcResult::kOk;
    r.nFirst = V;
    r.nSecond = K;
    r.fError = TinyError(error, in.bTinyError);
    return r;
}

// Fits a straight line through the lead-corrected counts. With 11000 at 100 ohms and 31000 at 300:
// low = (10333.3 - 11000) / -0.667 = 1000 and range = 30000 x 400 / 300 + 1000 = 41000. A check
// count of 21400 then measures 20400 x 400 / 40000 = 204 ohms, 1 % off a 200 ohm resistor.
ResCalcResult ComputePt100LCoefficients(const BoardCalcInput& in) {
    ResCalcResult r;
    const float inL = in.fInLow, inH = in.fInHigh, inC = in.fInCheck;
    const long long u1 = in.a1 - 2 * in.b1, u2 = in.a2 - 2 * in.b2, u3 = in.a3 - 2 * in.b3;
    float low = static_cast<float>(u2) * inL;
    low = low / inH;
    low = low - static_cast<float>(u1);
    low = low / (inL / inH - 1.0f);
    float range = static_cast<float>(u2) - low;
    range = range * 400.0f;
    range = range / inH;
    range = range + low;
    int R = 0, L = 0;
    // Equal constants would divide by zero in the check.
    if (!TruncIn(range, INT_MIN, INT_MAX, &R) || !TruncIn(low, INT_MIN, INT_MAX, &L) || R == L) return r;
    float measured = static_cast<float>(u3 - L) * 400.0f;
    // The difference is widened first because two ints can lie further apart than an int holds.
    measured = measured / static_cast<float>(static_cast<long long>(R) - L);
    float e = measured - inC;
    e = e / 400.0f;
    const float error = e * 100.0f;
    if (!std::isfinite(error)) return r;
    r.status = ResCalcResult::kOk;
    r.nFirst = R;
    r.nSecond = L;
    r.fError = TinyError(error, true);
    return r;
}

// Works from the first readings alone. With 11000 at 100 ohms and 31000 at 300 the slope is 200 /
// 20000 = 0.01 and the offset 100 - 110 = -10, so a reading of 21400 measures 204 ohms.
ZornCalcResult ComputeZornCoefficients(const BoardCalcInput& in) {
    ZornCalcResult r;
    const float inL = in.fInLow, inH = in.fInHigh, inC = in.fInCheck;
    const float k = (inH - inL) / static_cast<float>(in.a2 - in.a1);
    const float b = inL - static_cast<float>(in.a1) * k;
    const float measured = static_cast<float>(in.a3) * k + b;
    float e = measured - inC;
    e = static_cast<float>(static_cast<double>(e) / 400.0);
    const float error = e * 100.0f;
    // Equal readings give a slope that is not finite, and equal resistors give zero; both are
    // refused.
    if (!std::isfinite(k) || !std::isfinite(b) || !std::isfinite(error) || k == 0.0f) return r;
    r.bValid = true;
    r.fSlope = k;
    r.fOffset = b;
    r.fError = TinyError(error, true);
    return r;
}

// ---- CResPage --------------------------------------------------------------------------------

CResPage::CResPage(UINT idTemplate, BYTE nSignalType, const char* pszRecordText, float fInLow, float fInHigh,
                   float fInCheck)
    : CPointCalPage(idTemplate, fInLow, fInHigh, fInCheck),
      m_nRawLow1(0),
      m_nRawLow2(0),
      m_nRawHigh1(0),
      m_nRawHigh2(0),
      m_nRawCheck1(0),
      m_nRawCheck2(0),
      m_nSignalType(nSignalType),
      m_pszRecordText(pszRecordText) {}

CResPage::~CResPage() = default;

void CResPage::DoDataExchange(CDataExchange* pDX) {
    CPointCalPage::DoDataExchange(pDX);
    // Typed readings reach only the shown members, never m_nRaw32.
    DDX_Text(pDX, 1036, m_nRawLow1);
    DDX_Text(pDX, 1037, m_nRawLow2);
    DDX_Text(pDX, 1038, m_nRawHigh1);
    DDX_Text(pDX, 1041, m_nRawHigh2);
    DDX_Text(pDX, 1043, m_nRawCheck1);
    DDX_Text(pDX, 1044, m_nRawCheck2);
}

// Point runs from 0 (low) to 2 (check) and k is 0 or 1; neither is tested.
int* CResPage::Shown(int point, int k) {
    int* shown[3][2] = {{&m_nRawLow1, &m_nRawLow2}, {&m_nRawHigh1, &m_nRawHigh2}, {&m_nRawCheck1, &m_nRawCheck2}};
    return shown[point][k];
}

// The shifts affect the display only. With a second shift of 12, a second reading of 1048576 shows
// as 256, where the 8 of the first reading would show 4096. A failed read changes no member.
bool CResPage::SampleFull(CMainDlg& main, int point, int nSecondShift) {
    int a = 0, b = 0;
    if (!main.ReadCalPair32(&a, &b, 0)) return false;
    m_nRaw32[2 * point] = a;
    m_nRaw32[2 * point + 1] = b;
    *Shown(point, 0) = a >> 8;
    *Shown(point, 1) = b >> nSecondShift;
    return true;
}

// Good wiring clears the text but leaves m_fError to the calculation.
void CResPage::SetWiring(bool reversed) {
    if (reversed) {
        m_fError = 100;
        m_strWiringStatus = "接反";
    } else {
        m_strWiringStatus.Empty();
    }
}

bool CResPage::ApplySignalType() {
    CMainDlg* pMain = GetMainDlg();
    return pMain && pMain->SetSignalType(m_nSignalType, 0);
}

void CResPage::Sample(int point) {
    CMainDlg* pMain = GetMainDlg();
    // The edits are taken first so that the refresh after a sampling does not undo them. If the
    // sampling fails, the screen is not refreshed.
    if (!pMain || !UpdateData(TRUE)) return;
    if (SamplePoint(*pMain, point)) UpdateData(FALSE);
}

void CResPage::OnCalibrate() {
    if (!UpdateData(TRUE)) return;
    // Calculate has no result to test, so the refresh follows in every case and a refusal's status
    // and error become visible too.
    Calculate();
    UpdateData(FALSE);
}

void CResPage::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // No edits are taken at this level: a successful read refreshes the whole page from the
    // members, and a failed one leaves the screen alone.
    if (pMain && ReadCoefficients(*pMain)) UpdateData(FALSE);
}

CBdRecord CResPage::BuildRecord() const {
    const int shown[6] = {m_nRawLow1, m_nRawLow2, m_nRawHigh1, m_nRawHigh2, m_nRawCheck1, m_nRawCheck2};
    // The six shown readings are the default. The constants are added afterwards by the concrete
    // page.
    CBdRecord record = NewRecord(m_pszRecordText, m_bRecordFullReadings ? m_nRaw32 : shown);
    RecordCoefficients(record);
    return record;
}

// ---- CRefPairPage ----------------------------------------------------------------------------

CRefPairPage::CRefPairPage(UINT idTemplate, const RefPairTraits& traits)
    : CResPage(idTemplate, traits.nSignalType, traits.pszRecordText, traits.fInLow, traits.fInHigh,
               traits.fInCheck),
      m_nVcc(0),
      m_nR0(0),
      m_nRefLow(0),
      m_nRefRange(0),
      m_fAutoError{},
      m_traits(traits) {}

CRefPairPage::~CRefPairPage() = default;

void CRefPairPage::DoDataExchange(CDataExchange* pDX) {
    CResPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1033, m_btnCopy);
    DDX_Text(pDX, 1046, m_nVcc);
    DDX_Text(pDX, 1047, m_nR0);
    DDX_Text(pDX, 1049, m_nRefLow);
    DDX_Text(pDX, 1048, m_nRefRange);
}

// This decides the width of the readings; the width of the registers follows kCapCal16Bit
// separately. An LED type without that capability is read in 16 bits and written unreduced.
bool CRefPairPage::Wide() const { return !m_b16BitOnly && !Type().IsLed(); }

void CRefPairPage::OnCopy() {
    if (!UpdateData(TRUE) || !m_pCalSheet) return;
    // The reference pair comes from another page of the sheet through the traits' function, which
    // must be set.
    m_traits.copySource(*m_pCalSheet, Type(), &m_nRefRange, &m_nRefLow);
    UpdateData(FALSE);
}

// The constants go out as they stand on the page (calculated, read back or typed) when their
// registers hold them: 16 bits each on 16-bit instruments (VCC of the newer form is signed),
// and never a zero second constant.
bool CRefPairPage::CoefficientsWritable() const {
    if (m_nR0 <= 0) return false;
    if (!Type().Has(kCapCal16Bit)) return true;
    return m_nVcc >= SHRT_MIN && m_nVcc <= 0xFFFF && m_nR0 <= 0xFFFF;
}

bool CRefPairPage::WriteCoefficients(CMainDlg& main) {
    const bool narrow = Type().Has(kCapCal16Bit);
    // Reduction keeps the bit pattern: 40000 goes out as 40000 - 65536 = -25536. It relies on
    // CoefficientsWritable having refused anything wider than 16 bits.
    return main.WriteCoefPair(narrow ? As16Bits(m_nVcc) : m_nVcc, narrow ? As16Bits(m_nR0) : m_nR0, 0);
}

void CRefPairPage::RecordCoefficients(CBdRecord& record) const {
    record.m_nBd1 = m_nVcc;
    record.m_nBd2 = m_nR0;
}

bool CRefPairPage::AutoCalibrate() {
    BeginAutoRun();
    CMainDlg* pMain = GetMainDlg();
    CBiaoDingSheet* pSheet = GetCalSheet();
    if (!pMain || !pSheet) return false;
    // Cut to 8, the size of the per-port arrays, with the first port counted in addition to the
    // extra ones.
    const int n = pMain->m_nExtraPorts + 1 > 8 ? 8 : pMain->m_nExtraPorts + 1;
    const bool wide = Wide();
    const bool narrow = Type().Has(kCapCal16Bit);
    for (int port = 0; port < n; ++port)
        if (!pMain->SetSignalType(m_traits.nSignalType, port)) return false;

    int samples[8][6] = {};
    // Each resistor is connected once and read on all ports, so the settling delay is spent three
    // times in all.
    for (int point = 0; point < 3; ++point) {
        if (!pMain->TerminalBoxSelect(m_traits.nRoute[point])) return false;
        Sleep(static_cast<DWORD>(pSheet->m_nSettleDelay));
        for (int port = 0; port < n; ++port) {
            int a = 0, b = 0;
            if (wide) {
                // The lead reading comes first in the reply.
                if (!pMain->ReadCalPair32(&m_nRaw32[1], &m_nRaw32[0], port)) return false;
                // The swapped arguments above make a the measuring reading and b the lead reading.
                // Entries 0 and 1 are reused for every point and port.
                a = m_nRaw32[0] >> 8;
                b = m_nRaw32[1] >> 8;
            } else {
                short s1 = 0, s2 = 0;
                if (!pMain->ReadCalPair16(&s1, &s2, port)) return false;
                a = s1;
                // A zero second reading makes a calculation with a - 2b use a alone.
                b = m_bFirstReadingOnly ? 0 : s2;
            }
            samples[port][2 * point] = a;
            samples[port][2 * point + 1] = b;
        }
    }
    for (int port = 0; port < n; ++port) {
        int refRange = 0, refLow = 0;
        if (wide) {
            // Each port is normalised with the pair read from that same port. Here the pair passes
            // through the page's members, which afterwards hold the last port's values; the 16-bit
            // branch leaves them alone.
            if (!pMain->ReadCoefInt32Ext(19, &m_nRefRange, &m_nRefLow, port)) return false;
            refRange = m_nRefRange;
            refLow = m_nRefLow;
        } else {
            short r = 0, l = 0;
            if (!pMain->ReadCoefInt16(m_traits.nRefType16, &r, &l, port)) return false;
            refRange = r;
            refLow = l;
        }
        int vcc = 0, second = 0;
        if (!AutoCoefficients(samples[port], refRange, refLow, &vcc, &second, &m_fAutoError[port])) {
            RefuseAutoPort(port, kInvalidText);
            continue;
        }
        // Constants that were calculated can still be too large for their registers, so they are
        // tested separately and refused with their own reason.
        const CString why = UnwritableReason(vcc, second);
        if (!why.IsEmpty()) {
            RefuseAutoPort(port, why);
            continue;
        }
        // A failure here or in a reference read ends the run, with the ports before it already
        // written.
        if (!pMain->WriteCoefPair(narrow ? As16Bits(vcc) : vcc, narrow ? As16Bits(second) : second, port))
            return false;
    }
    // True means that the exchanges succeeded, not that every port was written; the refused ones
    // are found in m_strAutoRefused.
    return true;
}
