// The 0-20 mA calibration page (tab "0-20mA").
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

// The name and the unit do not agree: this is the current page, and CDlg20ma is the millivolt one.
class CDlg20mv : public CRangePage<int> {
public:
    enum { IDD = IDD_DLG20MV };
    CDlg20mv();

    static const RangePageTraits kTraits;
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
