// The 0-5 V calibration page (tab "0-5V").
#pragma once

#include "calibration/rangepage.h"
#include "resources/calibtemplates.h"

class CDlg5v : public CRangePage<int> {
public:
    enum { IDD = IDD_DLG5V };
    CDlg5v();

    static const RangePageTraits kTraits;
    // The constructor stores this table's address in m_pAuto, so the table has to outlive the
    // page.
    static const RangeAutoTraits kAutoTraits;

    DECLARE_MESSAGE_MAP()
};
