// The 0-40 mV calibration page (tab "W热电偶"); shown for 16-bit instruments only.
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

class CDlg40mv : public CRangePage<short> {
public:
    enum { IDD = IDD_DLG40MV };
    CDlg40mv();

    static const RangePageTraits kTraits;
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
