// Tests of the analog-output and cold-junction pages: a private working
// directory, the headless backend, a simulated instrument with its output and
// cold-junction side on a pseudo-terminal linked as COM1, a main window with
// port 0 open on it, and the calibration sheet of the model on channel 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/aocoldsim.h"
#include "tests/support/tempworkdir.h"

class AoColdTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the instrument of the model, opens port 0 on it and opens the sheet with `page`
    // shown (the page must be one the sheet adds for the model on channel 0).
    void OpenSheet(int modelIndex, CPropertyPage& (*page)(CBiaoDingSheet&));
    // Request PDUs (function and data) since the last ClearLog of the instrument.
    std::vector<std::vector<uint8_t>> Pdus() const;
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    static CString Text(CWnd& page, int id);

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
    std::unique_ptr<sim::InstrumentSim> m_inst;
    std::unique_ptr<sim::AoColdSim> m_sim;
    std::unique_ptr<CBiaoDingSheet> m_sheet;
};

inline CPropertyPage& AoPage(CBiaoDingSheet& s) { return s.m_dlgAo5V; }
inline CPropertyPage& ColdPage(CBiaoDingSheet& s) { return s.m_dlgcold; }

uint32_t Bits(float f);
