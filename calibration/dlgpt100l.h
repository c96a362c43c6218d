// The board Pt100 page of the patrol meters and one recorder (tab "Pt100"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgPt100L : public CCalPage {
public:
    enum { IDD = IDD_DLGPT100L };
    CDlgPt100L() : CCalPage(IDD) {}
};
