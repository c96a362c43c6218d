/*
 * Configures CRangePage<int> for the 0-5 V range through two constant tables; the constructor
 * passes one to the base and points m_pAuto at the other.
 */
#include "calibration/dlg5v.h"

const RangePageTraits CDlg5v::kTraits = {
    5.0f, 0.0f, 5.0f, 2.5f, "0~5V", false, {28, 23, 25},
    {{RangePageTraits::kInt16, 28}, {RangePageTraits::kInt32Ext, 23}, {RangePageTraits::kInt32Ext, 23}, {RangePageTraits::kInt32Ext, 23}},
    false,
};

const RangeAutoTraits CDlg5v::kAutoTraits = {{28, 23}, "SF0", "SR2", {"SD0.0000", "SD5.0000", "SD2.5000"}, false};

CDlg5v::CDlg5v() : CRangePage<int>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg5v, CRangePage<int>)
