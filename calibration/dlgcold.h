// The cold-junction page (tab "冷端"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgcold : public CCalPage {
public:
    enum { IDD = IDD_DLGCOLD };
    CDlgcold() : CCalPage(IDD) {}
};
