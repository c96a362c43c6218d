#include "calibration/dlg5v.h"

const RangePageTraits CDlg5v::kTraits = {
    5.0f, 0.0f, 5.0f, 2.5f, "0~5V", false, {28, 23, 25},
    {{RangePageTraits::kInt16, 28}, {RangePageTraits::kInt32Ext, 23}, {RangePageTraits::kInt32Ext, 23}, {RangePageTraits::kInt32Ext, 23}},
    false,
};

CDlg5v::CDlg5v() : CRangePage<int>(IDD, kTraits) {}

RANGE_PAGE_MESSAGE_MAP(CDlg5v, CRangePage<int>)
