// Resistance-page tests: the instrument with its calibration side on COM1,
// and, for the automatic routines, the calibrator on COM2 and the terminal box
// on COM3, all simulated on pseudo-terminals; a main window with port 0 open
// and the calibration sheet of the model built, its window created.
#pragma once

#include <string>
#include <vector>

#include "tests/support/calsheetfixture.h"

class ResPageTest : public CalSheetTest {
protected:
    ResPageTest() : CalSheetTest("restest") {}

    // Starts the devices, builds and creates the sheet and shows `page` (when given).
    void Open(TypeArg modelIndex, int channel, const char* version, CPropertyPage* (*page)(CBiaoDingSheet&) = nullptr);
    // Opens the calibrator's and the terminal box's ports as a run of the automatic page does.
    void OpenAux() { ASSERT_TRUE(m_main->OpenAuxPorts()); }
    std::vector<std::string> Routes() const;
    // Sets the members' values in the edits, as if typed.
    static void Show(CWnd& page) { page.UpdateData(FALSE); }
};

inline CPropertyPage* Pt100(CBiaoDingSheet& s) { return &s.m_dlgpt100; }
inline CPropertyPage* Cu100(CBiaoDingSheet& s) { return &s.m_dlgcu100; }
inline CPropertyPage* Cu50(CBiaoDingSheet& s) { return &s.m_dlgcu50; }
inline CPropertyPage* LinerR(CBiaoDingSheet& s) { return &s.m_linerR; }
inline CPropertyPage* Pt100L(CBiaoDingSheet& s) { return &s.m_dlgPt100L; }
inline CPropertyPage* Zorn(CBiaoDingSheet& s) { return &s.m_pt100Zorn; }
