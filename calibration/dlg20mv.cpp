#include "calibration/dlg20mv.h"

const RangePageTraits CDlg20mv::kTraits = {
    20.0f, 0.0f, 20.0f, 10.0f, "0~20mA", false, {25, 22, 22},
    {{RangePageTraits::kInt16, 25}, {RangePageTraits::kInt32Ext, 20}, {RangePageTraits::kInt32Ext, 20}, {RangePageTraits::kInt32Ext, 20}},
    false,
};

CDlg20mv::CDlg20mv() : CRangePage<int>(IDD, kTraits) {}

RANGE_PAGE_MESSAGE_MAP(CDlg20mv, CRangePage<int>)
