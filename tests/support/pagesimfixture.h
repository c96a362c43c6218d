// Page tests against the instrument simulator: a private working directory
// whose data/dev/COM1 links to the simulator's pseudo-terminal, a main
// window with port 0 open on it, the headless backend, and a sheet that
// hosts the pages under test. Pages must outlive TearDown (make them
// members of the fixture), which closes the sheet first.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "platform/afx.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

class CRegPage;

// Registers, once, the dialog template `id` of a page a test makes up: `controls` on a dialog of
// cx by cy units.
void UseTestTemplate(UINT id, int cx, int cy, std::vector<DlgControl> controls);

class PageSimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The simulator and the main window take the type of modelIndex.
    void UseModel(TypeArg modelIndex);
    // Puts the page on the host sheet (the first one added is shown when the sheet opens) and
    // gives it the main window.
    void Host(CRegPage& page);
    // Opens the host sheet and shows page (creating its window).
    void Show(CRegPage& page);

    // Serves the simulator on Modbus/TCP at a free loopback address too and connects the main
    // window over Ethernet to it: the pages' exchanges then go over TCP.
    void UseTcpLink();

    // Requests since the last ClearRequests(), without the bus address and CRC.
    std::vector<std::vector<uint8_t>> Pdus() const;
    void ClearRequests();
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    // Text of a page's control.
    static CString Text(CWnd& page, int id);
    // Selected entry of a page's list; -2 when there is no such control.
    static int Selection(CWnd& page, int id);

    // Requests as the pages build them.
    static std::vector<uint8_t> ReadPdu(int start, int count);
    static std::vector<uint8_t> ModelCheckPdu(int reg = 29) { return ReadPdu(reg, 1); }

    sim::InstrumentSim sim{0, 1};
    CMainDlg main;
    CPropertySheet host{"参数设置"};

private:
    std::optional<TempWorkDir> m_work;
};

// A test of one made-up page, shown on a sheet of its own for a type whose model is not checked,
// with no message box left over from showing it.
template <class Page>
class MadeUpPageTest : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::KM00);
        Show(page);
        headless::ClearMessageBoxes();
    }
    Page page;
};
