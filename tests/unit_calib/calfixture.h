// Calibration tests: a private working directory, the headless backend, a
// simulated instrument with its calibration side on a pseudo-terminal linked
// as COM1, and a main window whose port 0 is open on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

class CalTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the instrument (16- or 32-bit as the model index says) and opens port 0 on it;
    // without withCal the test installs its own 0x41/0x42 hooks.
    void StartInstrument(int modelIndex, int channel = 0, bool withCal = true);
    // The request PDUs (function and data; no address, no CRC) the instrument received.
    std::vector<std::vector<uint8_t>> Pdus() const;

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
    std::unique_ptr<sim::InstrumentSim> m_inst;
    std::unique_ptr<sim::CalSim> m_cal;
};

// Bits of a float, for exact comparisons.
uint32_t Bits(float f);
