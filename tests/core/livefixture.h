// Live-data tests: the simulator on a pseudo-terminal that COM1 of a private
// working directory links to, a main window on the headless backend with
// its virtual clock, and the live-data command run as the operator runs it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/maindlg.h"
#include "core/realdatadlg.h"
#include "platform/afx.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

using Pdu = std::vector<uint8_t>;

// Requests as the poll builds them, without address and CRC.
Pdu ReadPdu(int start, int count);
Pdu SelectPdu(int reg, int channel);

class LiveDataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The simulator and the main window's type list take modelIndex.
    void Select(TypeArg modelIndex);
    // Runs the live-data command; `during` runs while its window is open (with the window),
    // then the window's close box ends it. For commands that open a window only.
    void RunLive(const std::function<void(CRealDataDlg&)>& during);
    // One tick of timer 1 on the virtual clock.
    static void Tick() { headless::Advance(500); }

    // Requests since the last ClearRequests(), without the bus address and CRC.
    std::vector<Pdu> Pdus() const;
    void ClearRequests() { sim.ClearLog(); }
    // Text of a control of a window.
    static CString Shows(CWnd& wnd, int id);

    sim::InstrumentSim sim{IndexOf(TypeId::KM00), 1};
    CMainDlg main;
    bool m_bRan = false;  // `during` of the last RunLive ran

private:
    std::optional<TempWorkDir> m_work;
};
