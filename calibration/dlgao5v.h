// The analog-output calibration page (tab "AO输出"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgAo5V : public CCalPage {
public:
    enum { IDD = IDD_DLGAO5V };
    CDlgAo5V() : CCalPage(IDD) {}
};
