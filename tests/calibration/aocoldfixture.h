// Tests of the analog-output and cold-junction pages: a private working
// directory, the headless backend, a simulated instrument with its output and
// cold-junction side on a pseudo-terminal linked as COM1, a main window with
// port 0 open on it, and the calibration sheet of the model on channel 0.
#pragma once

#include <memory>

#include "tests/support/aocoldsim.h"
#include "tests/support/calsheetfixture.h"

class AoColdTest : public CalSheetTest {
protected:
    AoColdTest() : CalSheetTest("aocoldtest") {}
    void TearDown() override;
    void Attach(sim::InstrumentSim& inst) override {
        m_sim = std::make_unique<sim::AoColdSim>(inst, sim::AoColdSim::FormsOf(inst.Model()));
    }

    // Starts the instrument of the model, opens port 0 on it and opens the sheet with `page`
    // shown (the page must be one the sheet adds for the model on channel 0).
    void OpenSheet(TypeArg modelIndex, CPropertyPage& (*page)(CBiaoDingSheet&));

    std::unique_ptr<sim::AoColdSim> m_sim;
};

inline CPropertyPage& AoPage(CBiaoDingSheet& s) { return s.m_dlgAo5V; }
inline CPropertyPage& ColdPage(CBiaoDingSheet& s) { return s.m_dlgcold; }
