/*
 * Brings up a calibration sheet over simulated devices and drives it. OpenSheet creates the main
 * window, links it and then makes the sheet on it; ShowPage and TypeInto need that sheet open, and
 * CloseAll takes the same objects down. The ASSERT checks leave only the helper they stand in, so
 * a caller goes on unless it tests for a fatal failure.
 */
#include "tests/support/gui/calscreen.h"

#include "platform/input.h"
#include "tests/support/typearg.h"

void CalScreenTest::OpenSheet(CMainDlg& main, sim::InstrumentSim& inst, TypeArg modelIndex, int channel,
                              const char* version, std::unique_ptr<CBiaoDingSheet>& sheet, bool noSettle) {
    ASSERT_TRUE(main.Create());
    ASSERT_TRUE(LinkMain(main, inst, modelIndex));
    main.m_nChannel = channel;
    if (version) main.m_strVersion = version;
    sheet = std::make_unique<CBiaoDingSheet>("标定", &main, 0);
    // Has to fall between the constructor and Create, so that the window is created with the delay
    // already zero.
    if (noSettle) sheet->m_nSettleDelay = 0;
    ASSERT_TRUE(sheet->Create(nullptr));
    fltkui::PumpEvents();
}

void CalScreenTest::StartAux(sim::AuxSim& aux) {
    ASSERT_TRUE(aux.Start());
    ASSERT_TRUE(aux.LinkCalibrator(2, Work().Path() + "/data"));
    ASSERT_TRUE(aux.LinkTermBox(3, Work().Path() + "/data"));
}

void CalScreenTest::ShowPage(CBiaoDingSheet& sheet, CPropertyPage& page) {
    const int tab = sheet.GetPageIndex(&page);
    // ClickTab checks only the upper bound of an index, so a page the sheet does not hold has to
    // stop here.
    ASSERT_GE(tab, 0);
    ClickTab(sheet, tab);
    ASSERT_NE(page.m_hWnd, nullptr);
}

void CalScreenTest::CloseAll(CMainDlg& main, std::unique_ptr<CBiaoDingSheet>& sheet, sim::InstrumentSim& inst) {
    for (CComm& c : main.m_comm) c.Close();
    // The sheet goes before the main window it was given as its parent.
    sheet.reset();
    main.DestroyWindow();
    inst.Stop();
}

bool TypeInto(CWnd& page, int id, const char* text) {
    WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!node || !platform::input::EditText(*node, text)) return false;
    fltkui::PumpEvents();
    return true;
}
