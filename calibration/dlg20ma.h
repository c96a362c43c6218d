// The 0-20 mV calibration page of the thermocouple ranges (tab "BST热电偶").
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

class CDlg20ma : public CRangePage<int> {
public:
    enum { IDD = IDD_DLG20MA };
    CDlg20ma();

    static const RangePageTraits kTraits;
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
