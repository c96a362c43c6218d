/*
 * Configures CRtdPage for Cu50 through one constant table. Uses20mV steers both callbacks, so they
 * have to agree: 18 goes with the pair held by m_dlg20ma, 19 with the pair held by m_dlg100mv.
 */
#include "calibration/dlgcu50.h"

#include "calibration/biaodingsheet.h"
#include "core/types/typerow.h"

namespace {

// The types whose Cu50 reference is the 0-20 mV range.
bool Uses20mV(const TypeRow& t) { return t.IsLed() || t.cal.cu50On20mV; }

}  // namespace

const RefPairTraits CDlgcu50::kTraits = {
    11, "Cu50", 70.0f, 80.0f, 50.0f, 80.0f, false, true, true, 20,
    [](const TypeRow& t) { return Uses20mV(t) ? 18 : 19; },
    [](CBiaoDingSheet& s, const TypeRow& t, int* pRange, int* pLow) {
        *pRange = Uses20mV(t) ? s.m_dlg20ma.m_nRange : s.m_dlg100mv.m_nRange;
        *pLow = Uses20mV(t) ? s.m_dlg20ma.m_nLow : s.m_dlg100mv.m_nLow;
    },
    {0x33, 0x35, 0x34},
};

CDlgcu50::CDlgcu50() : CRtdPage(IDD, kTraits) {}

CDlgcu50::~CDlgcu50() = default;

REF_PAIR_PAGE_MESSAGE_MAP(CDlgcu50, CRtdPage)
