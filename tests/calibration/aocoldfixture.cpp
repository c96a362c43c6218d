/*
 * Opens the calibration sheet on a chosen page over a simulated instrument, and releases sheet and
 * simulation before the base teardown.
 */
#include "aocoldfixture.h"

void AoColdTest::TearDown() {
    m_sheet.reset();
    m_sim.reset();
    CalSheetTest::TearDown();
}

void AoColdTest::OpenSheet(TypeArg modelIndex, CPropertyPage& (*page)(CBiaoDingSheet&)) {
    StartInstrument(modelIndex, 0, "V5.00", false);
    if (HasFatalFailure()) return;
    BuildSheet(true);
    if (HasFatalFailure()) return;
    ShowPage(&page(*m_sheet));
    m_inst->ClearLog();
}
