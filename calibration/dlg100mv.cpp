#include "calibration/dlg100mv.h"

const RangePageSpec CDlg100mv::kSpec = {
    100.0f, 0.0f, 100.0f, 50.0f, "0~100mV", false, {22, 19, 19},
    {{RangePageSpec::kInt16, 22}, {RangePageSpec::kInt32, 21}, {RangePageSpec::kInt32Ext, 19}, {RangePageSpec::kInt32, 21}},
    false,
};

CDlg100mv::CDlg100mv() : CRangePage<int>(IDD, kSpec) {}

RANGE_PAGE_MESSAGE_MAP(CDlg100mv, CRangePage<int>)
