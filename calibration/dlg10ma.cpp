#include "calibration/dlg10ma.h"

const RangePageSpec CDlg10ma::kSpec = {
    10.0f, 0.0f, 10.0f, 5.0f, "0~10mA", true, {26, 26, 26},
    {{RangePageSpec::kInt16, 26}, {RangePageSpec::kNone, 0}, {RangePageSpec::kNone, 0}, {RangePageSpec::kNone, 0}},
    true,
};

CDlg10ma::CDlg10ma() : CRangePage<short>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg10ma, CRangePage<short>)
