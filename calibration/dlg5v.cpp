#include "calibration/dlg5v.h"

const RangePageSpec CDlg5v::kSpec = {
    5.0f, 0.0f, 5.0f, 2.5f, "0~5V", false, {28, 23, 25},
    {{RangePageSpec::kInt16, 28}, {RangePageSpec::kInt32Ext, 23}, {RangePageSpec::kInt32Ext, 23}, {RangePageSpec::kInt32Ext, 23}},
    false,
};

CDlg5v::CDlg5v() : CRangePage<int>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg5v, CRangePage<int>)
