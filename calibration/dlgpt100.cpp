/*
 * Configures CRtdPage for Pt100 through one constant table, whose second callback borrows Range
 * and Low from the 5 V page on LED types and the 100 mV page on others.
 */
#include "calibration/dlgpt100.h"

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"

const RefPairTraits CDlgpt100::kTraits = {
    14, "Pt100", 100.0f, 400.0f, 200.0f, 400.0f, true, true, false, 28,
    [](const TypeRow&) { return 19; },
    [](CBiaoDingSheet& s, const TypeRow& t, int* pRange, int* pLow) {
        *pRange = t.IsLed() ? s.m_dlg5v.m_nRange : s.m_dlg100mv.m_nRange;
        *pLow = t.IsLed() ? s.m_dlg5v.m_nLow : s.m_dlg100mv.m_nLow;
    },
    {0x36, 0x3A, 0x39},
};

CDlgpt100::CDlgpt100() : CRtdPage(IDD, kTraits) {}

CDlgpt100::~CDlgpt100() = default;

BOOL CDlgpt100::OnInitDialog() {
    CRtdPage::OnInitDialog();
    // This text depends on the same IsLed test as the table's callback, so change both together.
    SetDlgItemText(1252, Type().IsLed() ? "0-5V" : "KEJ热偶");
    UpdateData(FALSE);
    return TRUE;
}

REF_PAIR_PAGE_MESSAGE_MAP(CDlgpt100, CRtdPage)
