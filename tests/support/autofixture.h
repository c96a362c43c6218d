// Automatic-calibration tests: the instrument with its calibration side on
// COM1, the calibrator on COM2 and the terminal box on COM3, all simulated on
// pseudo-terminals, and a main window with port 0 open and the calibration
// sheet of the model built (no settling wait: the headless clock).
#pragma once

#include "tests/support/calsheetfixture.h"
#include "tests/support/typearg.h"

class AutoCalTest : public CalSheetTest {
protected:
    AutoCalTest() : CalSheetTest("autocaltest") {}

    // Starts the three devices (the calibrator and the box linked only when asked) and
    // builds the sheet of the model and channel; with `window` the sheet is created and
    // shows the automatic page.
    void Start(TypeArg modelIndex, int channel, const char* version, bool window, bool linkCal = true,
               bool linkBox = true);
    bool AuxPortsClosed() const { return m_main->m_commCalibrator.m_hComm < 0 && m_main->m_commTermBox.m_hComm < 0; }
};
