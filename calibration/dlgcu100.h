// The Cu100 resistance-thermometer page (tab "Cu100，Ba1"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgcu100 : public CCalPage {
public:
    enum { IDD = IDD_DLGCU100 };
    CDlgcu100() : CCalPage(IDD) {}
};
