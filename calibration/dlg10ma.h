// The 0-10 mA calibration page (tab "0-10mA"); shown for 16-bit instruments only.
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

class CDlg10ma : public CRangePage<short> {
public:
    enum { IDD = IDD_DLG10MA };
    CDlg10ma();

    static const RangePageTraits kTraits;
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
