// Calibration tests: the instrument with its calibration side on COM1 and a
// main window whose port 0 is open on it.
#pragma once

#include "tests/support/calsheetfixture.h"
#include "tests/support/typearg.h"

class CalTest : public CalSheetTest {
protected:
    CalTest() : CalSheetTest("caltest") {}

    // Without withCal the test installs its own 0x41/0x42 hooks.
    void StartInstrument(TypeArg modelIndex, int channel = 0, bool withCal = true) {
        CalSheetTest::StartInstrument(modelIndex, channel, nullptr, withCal);
    }
};
