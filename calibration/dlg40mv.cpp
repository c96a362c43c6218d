#include "calibration/dlg40mv.h"

const RangePageTraits CDlg40mv::kTraits = {
    40.0f, 0.0f, 40.0f, 20.0f, "0~40mV", true, {21, 21, 21},
    {{RangePageTraits::kInt16, 21}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}, {RangePageTraits::kNone, 0}},
    true,
};

CDlg40mv::CDlg40mv() : CRangePage<short>(IDD, kTraits) {}

RANGE_PAGE_MESSAGE_MAP(CDlg40mv, CRangePage<short>)
