#include "calibration/dlg20ma.h"

const RangePageSpec CDlg20ma::kSpec = {
    20.0f, 0.0f, 20.0f, 10.0f, "0~20mV", false, {20, 18, 18},
    {{RangePageSpec::kInt16, 20}, {RangePageSpec::kInt32Ext, 18}, {RangePageSpec::kInt32Ext, 18}, {RangePageSpec::kInt32Ext, 18}},
    false,
};

CDlg20ma::CDlg20ma() : CRangePage<int>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg20ma, CRangePage<int>)
