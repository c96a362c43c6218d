// The Pt100 resistance-thermometer page (tab "Pt100，Ba2"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgpt100 : public CCalPage {
public:
    enum { IDD = IDD_DLGPT100 };
    CDlgpt100() : CCalPage(IDD) {}
};
