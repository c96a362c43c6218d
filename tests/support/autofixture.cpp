/*
 * Brings up the simulated devices and then the calibration sheet, and empties the instrument's log
 * last, so that it holds only what the test causes.
 */
#include "tests/support/autofixture.h"
#include "tests/support/typearg.h"

void AutoCalTest::Start(TypeArg modelIndex, int channel, const char* version, bool window, bool linkCal, bool linkBox) {
    StartInstrument(modelIndex, channel, version);
    // A fatal assertion leaves only the helper it is in, so each step is checked here.
    if (HasFatalFailure()) return;
    StartAux(linkCal, linkBox);
    if (HasFatalFailure()) return;
    BuildSheet(window);
    if (HasFatalFailure()) return;
    if (window) ShowPage(&m_sheet->m_autoDlg);
    m_inst->ClearLog();
}
