// Automatic-calibration tests: the instrument with its calibration side on
// COM1, the calibrator on COM2 and the terminal box on COM3, all simulated on
// pseudo-terminals, and a main window with port 0 open and the calibration
// sheet of the model built (no settling wait: the headless clock).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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

class AutoCalTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the three devices (the calibrator and the box linked only when asked) and
    // builds the sheet of the model and channel; with `window` the sheet is created and
    // shows the automatic page.
    void Start(int modelIndex, int channel, const char* version, bool window, bool linkCal = true,
               bool linkBox = true);
    std::vector<std::vector<uint8_t>> Pdus() const;
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    bool AuxPortsClosed() const { return m_main->m_commCalibrator.m_hComm < 0 && m_main->m_commTermBox.m_hComm < 0; }

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
    std::unique_ptr<sim::InstrumentSim> m_inst;
    std::unique_ptr<sim::CalSim> m_cal;
    std::unique_ptr<sim::AuxSim> m_aux;
    std::unique_ptr<CBiaoDingSheet> m_sheet;
};
