/*
 * Sets up the shared range page for 0 to 20 mA, not mV as the class name suggests, through one
 * table for the page and one for its automatic routine.
 */
#include "calibration/dlg20mv.h"

const RangePageTraits CDlg20mv::kTraits = {
    20.0f, 0.0f, 20.0f, 10.0f, "0~20mA", false, {25, 22, 22},
    {{RangePageTraits::kInt16, 25}, {RangePageTraits::kInt32Ext, 20}, {RangePageTraits::kInt32Ext, 20}, {RangePageTraits::kInt32Ext, 20}},
    false,
};

const RangeAutoTraits CDlg20mv::kAutoTraits = {{25, 20}, "SF1", "SR0", {"SD0.000", "SD20.000", "SD10.000"}, false};

CDlg20mv::CDlg20mv() : CRangePage<int>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg20mv, CRangePage<int>)
