/*
 * Describes the Cu100 page to CRtdPage in one constant table, whose second callback takes Range
 * and Low from the 40 mV page on LED types and from the 100 mV page on others.
 */
#include "calibration/dlgcu100.h"

#include "calibration/biaodingsheet.h"
#include "core/types/typerow.h"

const RefPairTraits CDlgcu100::kTraits = {
    13, "Cu100", 80.0f, 165.0f, 120.0f, 165.0f, false, false, false, 21,
    [](const TypeRow&) { return 19; },
    [](CBiaoDingSheet& s, const TypeRow& t, int* pRange, int* pLow) {
        *pRange = t.IsLed() ? s.m_dlg40mv.m_nRange : s.m_dlg100mv.m_nRange;
        *pLow = t.IsLed() ? s.m_dlg40mv.m_nLow : s.m_dlg100mv.m_nLow;
    },
    {0x35, 0x38, 0x37},
};

CDlgcu100::CDlgcu100() : CRtdPage(IDD, kTraits) {}

CDlgcu100::~CDlgcu100() = default;

REF_PAIR_PAGE_MESSAGE_MAP(CDlgcu100, CRtdPage)
