// Window tests of configuration pages: a configuration sheet opened on the
// simulated instrument (SheetScreenTest), one page alone in a sheet that must
// fit a common screen with its labels drawn (PageAloneOnScreen with a table
// of ScreenCase rows), and what a control shows as GBK text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"
#include "platform/fltk/screenfit.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/typearg.h"

// What the toolkit widget of a control shows, as GBK: an edit's or a combo's text, a list's
// chosen entry, an address control's four fields dotted; "<no control>" or "<unknown widget>" otherwise.
CString ShownGbk(CWnd& page, int id);

// The main window's configuration sheet of a type, on the simulator. The fixture owns the
// instrument, the main window and the sheet; TearDown closes them in that order's reverse.
class SheetScreenTest : public ScreenTest {
protected:
    void TearDown() override;

    // The simulated instrument of modelIndex at bus address 1 (made on the first call).
    sim::InstrumentSim& Instrument(TypeArg modelIndex);
    // Links the main window to the instrument for modelIndex and opens the sheet's window,
    // captioned with the type's name unless a caption is given.
    ::testing::AssertionResult OpenSheet(TypeArg modelIndex, const CString& caption = CString());
    CSetCfgSheet& Sheet() { return *m_sheet; }

    // The tab strip has at least `tabs` tabs, the ones given carrying their labels.
    void ExpectTabs(int tabs, std::initializer_list<std::pair<int, const char*>> labels);
    // Clicks tab `index` as the operator does; the sheet then shows `page`, visible.
    ::testing::AssertionResult ShowTab(int index, CWnd& page);
    // Types text into an edit or picks an entry as the operator does.
    static ::testing::AssertionResult Enter(CWnd& page, int id, const char* text);
    static ::testing::AssertionResult Choose(CWnd& page, int id, int index);
    // "写入" (button id) with its success box answered.
    void WriteOk(CWnd& page, int id = 1022);
    // Saves a picture of the sheet; it fits 1280 pixels wide and maxHeight high.
    fltkui::Screenshot Picture(const char* name, int maxHeight = 800);

    CMainDlg main;

private:
    std::optional<sim::InstrumentSim> m_inst;
    std::unique_ptr<CSetCfgSheet> m_sheet;
};

// A configuration sheet on the laptop screen (tests/support/gui/laptopscreen.h), where a tall
// sheet scrolls: the test skips unless that screen is up. Top() is the sheet's window, Frame()
// its scroll frame (null while the content fits), ViewOnScreen() what it shows of its content.
class LaptopSheetTest : public SheetScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Fl_Window& Top();
    fltkui::ScrollFrame* Frame();
    fltkui::ScreenRect ViewOnScreen();
    // Waits (up to five seconds) until a window manager has put the sheet's window in its place,
    // under its title bar, as a person waits to see the window before clicking into it; false
    // when it does not. At once without a window manager.
    bool AwaitPlaced();
};

// One row of a table of pages shown alone in a sheet.
struct ScreenCase {
    const char* name;
    TypeId model;
    std::function<std::unique_ptr<CRegPage>()> make;
    const char* version = nullptr;  // the main window's firmware version, when the page asks
};

template <class Page>
ScreenCase Case(const char* name, TypeId model, const char* version = nullptr) {
    return {name, model, [] { return std::make_unique<Page>(); }, version};
}

void PrintTo(const ScreenCase& c, std::ostream* os);
std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info);

class PageAloneOnScreen : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Shows the row's page alone in a sheet for its model: the page fits a common screen and
    // at least minLabels labels draw their text (ExpectLabelsDraw). With a name, the picture
    // is saved as `<prefix><row name>.ppm`.
    void ExpectFitsWithLabels(int minLabels, const char* prefix = nullptr);
};
