// The two board Pt100 pages.
#include <cmath>

#include "calibration/dlgpt100l.h"
#include "calibration/pt100zorn.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

const char kPt100[] = "Pt100";

// Fills the input by position, so the order must follow the members of BoardCalcInput: two
// readings for each of three points, then the three input values.
BoardCalcInput BoardInput(const int raw[6], float inL, float inH, float inC) {
    return {raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], inL, inH, inC};
}

// A record field from a scaled float: toward zero, held at the ends of int.
int RecordInt(float x) {
    // NaN would fail both comparisons below and reach the cast, whose result is then undefined.
    if (std::isnan(x)) return 0;
    // 2147483648 is exact as a float, while 2147483647 would be rounded up to it. It already lies
    // outside int, hence >= and not >.
    if (x >= 2147483648.0f) return 2147483647;
    if (x <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(x);
}

}  // namespace

// ---- CDlgPt100L ------------------------------------------------------------------------------

CDlgPt100L::CDlgPt100L() : CResPage(IDD, 14, kPt100, 100.0f, 400.0f, 200.0f), m_nRange(0), m_nLow(0) {
    m_bRecordFullReadings = true;
}

CDlgPt100L::~CDlgPt100L() = default;

void CDlgPt100L::DoDataExchange(CDataExchange* pDX) {
    CResPage::DoDataExchange(pDX);
    DDX_Text(pDX, 1046, m_nRange);
    DDX_Text(pDX, 1047, m_nLow);
}

void CDlgPt100L::CalcCoefficients() {
    // Wired the wrong way round, a patrol meter's board reads the first value more than 10000
    // above the second, a recorder's board less.
    const TypeRow& type = Type();
    const bool patrol = type.Is(TypeFamily::LedPatrol);
    const bool recorder = type.Is(TypeFamily::V16Recorder);
    bool reversed = false;
    for (int p = 0; p < 3; ++p) {
        // Widened first, since the difference of two int readings can exceed int: 2000000000 minus
        // -2000000000 is 4000000000.
        const long long d = static_cast<long long>(m_nRaw32[2 * p]) - m_nRaw32[2 * p + 1];
        // Readings of 30000 and 12000 differ by 18000: reversed for a patrol meter, right for a
        // recorder. One such pair out of three is enough, and other families are never judged
        // reversed.
        if ((patrol && d > 10000) || (recorder && d < 10000)) reversed = true;
    }
    SetWiring(reversed);
    // Reversed or invalid readings leave the previous coefficients and error in place.
    if (reversed) return;
    const ResCalcResult r = ComputePt100LCoefficients(BoardInput(m_nRaw32, m_fInLow, m_fInHigh, m_fInCheck));
    if (r.status != ResCalcResult::kOk) return ShowInvalid();
    m_nRange = r.nFirst;
    m_nLow = r.nSecond;
    m_fError = r.fError;
}

bool CDlgPt100L::WriteCoefficients(CMainDlg& main) { return main.WriteCoefPair(m_nRange, m_nLow, 0) != FALSE; }

bool CDlgPt100L::ReadCoefficients(CMainDlg& main) {
    return main.ReadCoefInt32(14, &m_nRange, &m_nLow, 0) != FALSE;
}

void CDlgPt100L::RecordCoefficients(CBdRecord& record) const {
    record.m_nBd1 = m_nRange;
    record.m_nBd2 = m_nLow;
}

RES_PAGE_MESSAGE_MAP(CDlgPt100L, CResPage)

// ---- CPt100Zorn ------------------------------------------------------------------------------

CPt100Zorn::CPt100Zorn() : CResPage(IDD, 14, kPt100, 100.0f, 400.0f, 200.0f), m_fBd1(0), m_fBd2(0) {
    m_bRecordFullReadings = true;
}

CPt100Zorn::~CPt100Zorn() = default;

void CPt100Zorn::DoDataExchange(CDataExchange* pDX) {
    CResPage::DoDataExchange(pDX);
    DDX_Text(pDX, 1046, m_fBd1);
    DDX_Text(pDX, 1047, m_fBd2);
}

void CPt100Zorn::CalcCoefficients() {
    // Here the sign of each point's first reading decides; the second readings are not looked at.
    const bool reversed = m_nRaw32[0] < 0 || m_nRaw32[2] < 0 || m_nRaw32[4] < 0;
    SetWiring(reversed);
    if (reversed) return;
    const ZornCalcResult r = ComputeZornCoefficients(BoardInput(m_nRaw32, m_fInLow, m_fInHigh, m_fInCheck));
    if (!r.bValid) return ShowInvalid();
    m_fBd1 = r.fSlope;
    m_fBd2 = r.fOffset;
    m_fError = r.fError;
}

bool CPt100Zorn::CoefficientsWritable() const {
    // The offset may be 0 but the slope may not; NaN and infinity rule out either.
    return std::isfinite(m_fBd1) && std::isfinite(m_fBd2) && m_fBd1 != 0.0f;
}

bool CPt100Zorn::WriteCoefficients(CMainDlg& main) { return main.WriteCoefFloats(m_fBd1, m_fBd2, 0) != FALSE; }

bool CPt100Zorn::ReadCoefficients(CMainDlg& main) { return main.ReadCoefFloat(14, &m_fBd1, &m_fBd2, 0) != FALSE; }

void CPt100Zorn::RecordCoefficients(CBdRecord& record) const {
    // The record holds integers, so the floats are scaled: a slope of 0.5 becomes 500000000, and 3
    // would exceed int and is held at 2147483647. An offset of -0.125 gives -12.5, stored as -12.
    record.m_nBd1 = RecordInt(m_fBd1 * 1e9f);
    record.m_nBd2 = RecordInt(m_fBd2 * 100.0f);
}

RES_PAGE_MESSAGE_MAP(CPt100Zorn, CResPage)
