// The Cu50 resistance-thermometer page (tab "Cu50"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgcu50 : public CCalPage {
public:
    enum { IDD = IDD_DLGCU50 };
    CDlgcu50() : CCalPage(IDD) {}
};
