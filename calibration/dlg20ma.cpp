/*
 * Sets up the shared range page for 0 to 20 mV, not mA as the class name suggests, through one
 * table for the page and one for its automatic routine.
 */
#include "calibration/dlg20ma.h"

const RangePageTraits CDlg20ma::kTraits = {
    20.0f, 0.0f, 20.0f, 10.0f, "0~20mV", false, {20, 18, 18},
    {{RangePageTraits::kInt16, 20}, {RangePageTraits::kInt32Ext, 18}, {RangePageTraits::kInt32Ext, 18}, {RangePageTraits::kInt32Ext, 18}},
    false,
};

const RangeAutoTraits CDlg20ma::kAutoTraits = {{20, 18}, "SF0", "SR0", {"SD0.000", "SD20.000", "SD10.000"}, false};

CDlg20ma::CDlg20ma() : CRangePage<int>(IDD, kTraits) { m_pAuto = &kAutoTraits; }

RANGE_PAGE_MESSAGE_MAP(CDlg20ma, CRangePage<int>)
