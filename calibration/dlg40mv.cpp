/*
 * Supplies the constant tables for the 0-40 mV range and hands them to CRangePage<short>, which
 * does the work; the constructor adds only the pointer to the automatic table.
 */
#include "calibration/dlg40mv.h"

const RangePageTraits CDlg40mv::kTraits = {
    40.0f, 0.0f, 40.0f, 20.0f, "0~40mV", true, {21, 21, 21},
    {{RangePageTraits::kInt16, 21}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}},
    true,
};

const RangeAutoTraits CDlg40mv::kAutoTraits = {{21, 21}, "SF0", "SR0", {"SD0.000", "SD40.000", "SD20.000"}, false};

CDlg40mv::CDlg40mv() : CRangePage<short>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg40mv, CRangePage<short>)
