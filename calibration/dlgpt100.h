// The Pt100 resistance-thermometer page (tab "Pt100，Ba2"). Its controls and handlers are not built yet; the
// calibration sheet holds the page and shows its tab.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CDlgpt100 : public CCalPage {
public:
    enum { IDD = IDD_DLGPT100 };
    CDlgpt100() : CCalPage(IDD), m_fAutoError{} {}

    // The automatic routine is not built yet: it says so and fails, so that an automatic
    // run stops here instead of reporting a calibration that did not happen.
    int AutoCalibrate() {
        MessageBox("电阻信号自动标定尚未提供", "错误", MB_OK | MB_ICONERROR);
        return 0;
    }

    float m_fAutoError[8];
};
