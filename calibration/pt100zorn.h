// The board Pt100 page of the acquisition and recorder boards (tab "Pt100"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CPt100Zorn : public CCalPage {
public:
    enum { IDD = IDD_PT100ZORN };
    CPt100Zorn() : CCalPage(IDD) {}
};
