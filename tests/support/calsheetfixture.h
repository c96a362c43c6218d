// Calibration tests: a private working directory, the headless backend, a
// simulated instrument with its calibration side on a pseudo-terminal linked as
// COM1, a main window with port 0 open on it and, when asked, the calibrator on
// COM2, the terminal box on COM3 and the calibration sheet of the model (no
// settling wait: the headless clock).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/auxsim.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

class CalSheetTest : public ::testing::Test {
protected:
    explicit CalSheetTest(const char* workName) : m_workName(workName) {}
    void SetUp() override;
    void TearDown() override;

    // Starts the instrument (16- or 32-bit as the model index says) and opens port 0 on it;
    // without withCal the test installs its own hooks. A null version leaves the main
    // window's as it is.
    void StartInstrument(TypeArg modelIndex, int channel, const char* version = nullptr, bool withCal = true);
    // Called before the instrument starts: a fixture attaches simulators of its own here.
    virtual void Attach(sim::InstrumentSim&) {}
    // Starts the auxiliary devices; the calibrator and the box are linked only when asked.
    void StartAux(bool linkCal, bool linkBox);
    // Builds the calibration sheet of the main window's model and channel; with `create`
    // its window too.
    void BuildSheet(bool create);
    // Shows `page` in the created sheet; it must be one the sheet adds.
    void ShowPage(CPropertyPage* page);
    // Request PDUs (function and data; no address, no CRC) the instrument received.
    std::vector<std::vector<uint8_t>> Pdus() const;
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    static CString Text(CWnd& page, int id);

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
    std::unique_ptr<sim::InstrumentSim> m_inst;
    std::unique_ptr<sim::CalSim> m_cal;
    std::unique_ptr<sim::AuxSim> m_aux;
    std::unique_ptr<CBiaoDingSheet> m_sheet;

private:
    const char* m_workName;
};

// Bits of a float, for exact comparisons.
inline uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
