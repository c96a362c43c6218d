// The 0-100 mV calibration page of the thermocouple ranges (tab "KEJ，f2热电偶").
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

class CDlg100mv : public CRangePage<int> {
public:
    enum { IDD = IDD_DLG100MV };
    CDlg100mv();

    static const RangePageTraits kTraits;
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
