#include "calibration/dlg40mv.h"

const RangePageSpec CDlg40mv::kSpec = {
    40.0f, 0.0f, 40.0f, 20.0f, "0~40mV", true, {21, 21, 21},
    {{RangePageSpec::kInt16, 21}, {RangePageSpec::kNone, 0}, {RangePageSpec::kNone, 0}, {RangePageSpec::kNone, 0}},
    true,
};

CDlg40mv::CDlg40mv() : CRangePage<short>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg40mv, CRangePage<short>)
