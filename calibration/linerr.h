// The linear-resistance page (tab "线性电阻"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CLinerR : public CCalPage {
public:
    enum { IDD = IDD_LINERR };
    CLinerR() : CCalPage(IDD) {}
};
