#include "calibration/dlgcu50.h"

#include "calibration/biaodingsheet.h"

namespace {

// Model indices whose 0-20 mV range is the Cu50 reference also on 32-bit instruments.
bool Uses20mV(int m) { return m < 18 || m == 18 || m == 20 || m == 21; }

}  // namespace

const RefPairTraits CDlgcu50::kTraits = {
    11, "Cu50", 70.0f, 80.0f, 50.0f, 80.0f, false, true, true, 20,
    [](int m) { return Uses20mV(m) ? 18 : 19; },
    [](CBiaoDingSheet& s, int m, int* pRange, int* pLow) {
        *pRange = Uses20mV(m) ? s.m_dlg20ma.m_nRange : s.m_dlg100mv.m_nRange;
        *pLow = Uses20mV(m) ? s.m_dlg20ma.m_nLow : s.m_dlg100mv.m_nLow;
    },
    {0x33, 0x35, 0x34},
};

CDlgcu50::CDlgcu50() : CRtdPage(IDD, kTraits) {}

CDlgcu50::~CDlgcu50() = default;

REF_PAIR_PAGE_MESSAGE_MAP(CDlgcu50, CRtdPage)
