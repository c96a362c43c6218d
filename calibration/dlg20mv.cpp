#include "calibration/dlg20mv.h"

const RangePageSpec CDlg20mv::kSpec = {
    20.0f, 0.0f, 20.0f, 10.0f, "0~20mA", false, {25, 22, 22},
    {{RangePageSpec::kInt16, 25}, {RangePageSpec::kInt32Ext, 20}, {RangePageSpec::kInt32Ext, 20}, {RangePageSpec::kInt32Ext, 20}},
    false,
};

CDlg20mv::CDlg20mv() : CRangePage<int>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg20mv, CRangePage<int>)
