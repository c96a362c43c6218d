#include "calibration/dlg10ma.h"

const RangePageTraits CDlg10ma::kTraits = {
    10.0f, 0.0f, 10.0f, 5.0f, "0~10mA", true, {26, 26, 26},
    {{RangePageTraits::kInt16, 26}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}},
    true,
};

CDlg10ma::CDlg10ma() : CRangePage<short>(IDD, kTraits) {}

RANGE_PAGE_MESSAGE_MAP(CDlg10ma, CRangePage<short>)
