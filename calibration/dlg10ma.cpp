/*
 * Sets up the shared range page for 0 to 10 mA through two constant tables; unlike the other
 * current page it is instantiated with short, not int.
 */
#include "calibration/dlg10ma.h"

const RangePageTraits CDlg10ma::kTraits = {
    10.0f, 0.0f, 10.0f, 5.0f, "0~10mA", true, {26, 26, 26},
    {{RangePageTraits::kInt16, 26}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}},
    true,
};

const RangeAutoTraits CDlg10ma::kAutoTraits = {{26, 26}, "SF1", "SR0", {"SD0.000", "SD10.000", "SD5.000"}, false};

CDlg10ma::CDlg10ma() : CRangePage<short>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg10ma, CRangePage<short>)
