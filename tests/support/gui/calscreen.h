// Window tests of the calibration sheet under X: a main window linked to a simulated instrument,
// its calibration sheet made and shown, the pages reached by their tabs, and typing into edits
// as the operator does.
#pragma once

#include <memory>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/auxsim.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/typearg.h"

class CalScreenTest : public ScreenTest {
protected:
    // Creates `main`, links it to `inst` as modelIndex, sets its channel and its version (null:
    // left as it is), then makes and shows its calibration sheet, with no settling wait where
    // asked.
    void OpenSheet(CMainDlg& main, sim::InstrumentSim& inst, TypeArg modelIndex, int channel, const char* version,
                   std::unique_ptr<CBiaoDingSheet>& sheet, bool noSettle = false);
    // Starts the simulated calibrator and terminal box on COM2 and COM3 of the working directory.
    void StartAux(sim::AuxSim& aux);
    // Shows `page`, one the sheet adds, by clicking its tab.
    static void ShowPage(CBiaoDingSheet& sheet, CPropertyPage& page);
    // Closes the main window's ports, the sheet and the main window, and stops the instrument.
    static void CloseAll(CMainDlg& main, std::unique_ptr<CBiaoDingSheet>& sheet, sim::InstrumentSim& inst);
};

// Types text into an edit of a page as the operator does and lets the windows settle.
bool TypeInto(CWnd& page, int id, const char* text);
