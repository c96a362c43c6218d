/*
 * Sets up the shared range page for 0 to 100 mV purely through two constant tables, one for the
 * page itself and one for its automatic routine.
 */
#include "calibration/dlg100mv.h"

const RangePageTraits CDlg100mv::kTraits = {
    100.0f, 0.0f, 100.0f, 50.0f, "0~100mV", false, {22, 19, 19},
    {{RangePageTraits::kInt16, 22}, {RangePageTraits::kInt32, 21}, {RangePageTraits::kInt32Ext, 19}, {RangePageTraits::kInt32, 21}},
    false,
};

const RangeAutoTraits CDlg100mv::kAutoTraits = {{22, 19}, "SF0", "SR0", {"SD0.000", "SD100.000", "SD50.000"}, true};

// The base keeps a pointer to the automatic table, which is static and so outlives the page.
CDlg100mv::CDlg100mv() : CRangePage<int>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg100mv, CRangePage<int>)
