/*
 * Calculates VCC and Kmax for a linear resistance from one 16-bit reading per point, with the 0-5
 * V pair as reference. The page's own calculation feeds ComputeLinerCoefficients from the members,
 * the automatic one from its arguments. Results may be larger than the registers hold;
 * UnwritableReason alone judges that, for the warning after a calculation, the check before a
 * write and the message of a refusal.
 */
#include "calibration/linerr.h"

#include <climits>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"

namespace {

// The calculation gives any VCC and Kmax a 32-bit integer holds; their registers take 16 bits.
const ResLimits kComputed = {INT_MIN, INT_MAX, INT_MIN, INT_MAX};
const char kVccRange[] = "VCC超出范围(0～65535)";
const char kKmaxRange[] = "Kmax超出范围(0～65535)";

}  // namespace

const RefPairTraits CLinerR::kTraits = {
    17, "线性电阻", 100.0f, 400.0f, 200.0f, 0.0f, true, false, false, 28,
    [](const TypeRow&) { return 28; },
    [](CBiaoDingSheet& s, const TypeRow&, int* pRange, int* pLow) {
        *pRange = s.m_dlg5v.m_nRange;
        *pLow = s.m_dlg5v.m_nLow;
    },
    {0x3B, 0x3D, 0x3C},
};

CLinerR::CLinerR() : CRefPairPage(IDD, kTraits) {
    m_b16BitOnly = true;
    m_bFirstReadingOnly = true;
    // With this flag off, CPointCalPage::DoDataExchange leaves control 1070 alone.
    m_bWiringStatic = false;
}

CLinerR::~CLinerR() = default;

bool CLinerR::SamplePoint(CMainDlg& main, int point) {
    short a = 0, b = 0;
    // The call delivers two readings, but only the first is kept; a failed read leaves the shown
    // value unchanged.
    if (!main.ReadCalPair16(&a, &b, 0)) return false;
    *Shown(point, 0) = a;
    return true;
}

void CLinerR::CalcCoefficients() {
    LinerCalcInput in{};
    in.nLow = m_nRawLow1;
    in.nHigh = m_nRawHigh1;
    in.nCheck = m_nRawCheck1;
    in.nRefRange = m_nRefRange;
    in.nRefLow = m_nRefLow;
    in.fInLow = m_fInLow;
    in.fInHigh = m_fInHigh;
    in.fInCheck = m_fInCheck;
    in.limits = kComputed;
    in.bTinyError = true;
    const ResCalcResult r = ComputeLinerCoefficients(in);
    // A failed calculation returns before the assignments, so the earlier constants and error stay
    // in the members.
    if (r.status != ResCalcResult::kOk) return ShowInvalid();
    m_nVcc = r.nFirst;
    m_nKmax = r.nSecond;
    m_fError = r.fError;
    // The operator sees what was computed, and that 写入 will refuse it.
    const CString why = UnwritableReason(m_nVcc, m_nKmax);
    if (why.IsEmpty()) return;
    // The message box is modal, so the edits are refreshed before it opens; without a window there
    // is nothing to refresh.
    if (m_hWnd) UpdateData(FALSE);
    MessageBox(why, "错误", MB_OK | MB_ICONERROR);
}

CString CLinerR::UnwritableReason(int nVcc, int nKmax) const {
    // Zero Kmax comes first and gets the general text, although it lies inside the range named by
    // kKmaxRange. An empty result means the pair can be written: 65535 passes, 65536 does not.
    if (nKmax == 0) return kInvalidText;
    if (nVcc < 0 || nVcc > 0xFFFF) return kVccRange;
    if (nKmax < 0 || nKmax > 0xFFFF) return kKmaxRange;
    return CString();
}

bool CLinerR::CoefficientsWritable() const { return UnwritableReason(m_nVcc, m_nKmax).IsEmpty(); }

void CLinerR::ShowUnwritable() { MessageBox(UnwritableReason(m_nVcc, m_nKmax), "错误", MB_OK | MB_ICONERROR); }

bool CLinerR::CalcAutoCoefficients(int nLow, int nHigh, int nCheck, int nRefRange, int nRefLow, int* pVcc,
                                   int* pKmax, float* pError) const {
    // The values are matched to the fields by position, so this list must follow the declaration
    // order of LinerCalcInput.
    const LinerCalcInput in = {nLow,     nHigh,     nCheck,     nRefRange, nRefLow,
                               m_fInLow, m_fInHigh, m_fInCheck, kComputed, false};
    const ResCalcResult r = ComputeLinerCoefficients(in);
    if (r.status != ResCalcResult::kOk) return false;
    *pVcc = r.nFirst;
    *pKmax = r.nSecond;
    *pError = r.fError;
    return true;
}

bool CLinerR::AutoCoefficients(const int samples[6], int nRefRange, int nRefLow, int* pVcc, int* pSecond,
                               float* pError) const {
    // Only entries 0, 2 and 4 are used, in keeping with SamplePoint, which keeps one reading per
    // point.
    return CalcAutoCoefficients(samples[0], samples[2], samples[4], nRefRange, nRefLow, pVcc, pSecond, pError);
}

bool CLinerR::ReadCoefficients(CMainDlg& main) {
    short a = 0, b = 0;
    if (!main.ReadCoefInt16(17, &a, &b, 0)) return false;
    // These registers are unsigned: a stored 65535 arrives as the short -1, and without the cast
    // UnwritableReason would refuse the pair just read. The reference pair below stays signed.
    m_nVcc = static_cast<unsigned short>(a);
    m_nKmax = static_cast<unsigned short>(b);
    if (!main.ReadCoefInt16(28, &a, &b, 0)) return false;
    m_nRefRange = a;
    m_nRefLow = b;
    return true;
}

REF_PAIR_PAGE_MESSAGE_MAP(CLinerR, CRefPairPage)
